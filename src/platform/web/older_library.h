/*
 * Fills gaps in namespace std so that range algorithms, `|` on views and a few helpers compile in
 * the web build. An algorithm here is a function object without state; where it works on an
 * iterator and a sentinel, `on_range` or an overload of its own adds the call on a whole range.
 * Several are built on one another: a change to `find_if_fn` reaches find, any_of, all_of and
 * none_of, and one to `min_element_fn` reaches min and max over a range. The type-info classes at
 * the end have a condition of their own, apart from the library's version.
 */
#pragma once

// What the C++ library of the web build (libc++ 13) does not have yet and the game uses. The web build includes
// this before anything else; with a newer library it is empty. Each piece behaves as the standard describes it,
// for the forms the game calls.

#include <cxxabi.h>

#include <algorithm>
#include <bit>
#include <cstring>
#include <functional>
#include <iterator>
#include <memory>
#include <ranges>
#include <type_traits>
#include <typeinfo>

#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 14000

namespace std {

// Reads the bytes of one type as another of the same size: 1.0f as a 32-bit unsigned integer gives
// 0x3F800000. The builtin also works in constant expressions, where memcpy does not.
template <class To, class From>
requires(sizeof(To) == sizeof(From) && is_trivially_copyable_v<To> && is_trivially_copyable_v<From>) constexpr To
    bit_cast(const From& from) noexcept {
  return __builtin_bit_cast(To, from);
}

// `new T[size]` without parentheses leaves plain numbers and bytes unset, which saves clearing a
// buffer about to be filled. Each such element must be written before it is read.
template <class T>
requires is_unbounded_array_v<T> unique_ptr<T> make_unique_for_overwrite(size_t size) {
  return unique_ptr<T>(new remove_extent_t<T>[size]);
}

// The form for a single object; `new T` without parentheses leaves a plain type unset here too.
template <class T>
requires(!is_array_v<T>) unique_ptr<T> make_unique_for_overwrite() { return unique_ptr<T>(new T); }

namespace ranges {

// Where a copying algorithm stopped, in its input and in its output. An empty iterator type may
// take no room.
template <class I, class O>
struct in_out_result {
  [[no_unique_address]] I in;
  [[no_unique_address]] O out;
};

template <class I1, class I2>
struct in_in_result {
  [[no_unique_address]] I1 in1;
  [[no_unique_address]] I2 in2;
};

namespace older_library {

// Every algorithm takes an iterator and its sentinel, or a whole range, which it hands on as the two.
template <class Algorithm>
struct on_range : Algorithm {
  using Algorithm::operator();
  // The using-declaration above keeps the iterator form callable, which this overload would
  // otherwise hide.
  template <input_range R, class... Rest>
  constexpr auto operator()(R&& range, Rest&&... rest) const {
    using Result =
        decltype(Algorithm::operator()(ranges::begin(range), ranges::end(range), std::forward<Rest>(rest)...));
    // An iterator into a temporary container would outlive it, so the caller gets `dangling`,
    // which cannot be dereferenced by mistake. The algorithm still runs first, for what it does to
    // the elements or through its callables.
    if constexpr (is_same_v<Result, iterator_t<R>> && !borrowed_range<R>) {
      Algorithm::operator()(ranges::begin(range), ranges::end(range), std::forward<Rest>(rest)...);
      return dangling{};
    } else {
      return Algorithm::operator()(ranges::begin(range), ranges::end(range), std::forward<Rest>(rest)...);
    }
  }
};

// Gives the first match, or the position equal to `last` when nothing matches or the range is
// empty.
struct find_if_fn {
  template <input_iterator I, sentinel_for<I> S, class Pred, class Proj = identity>
  constexpr I operator()(I first, S last, Pred pred, Proj proj = {}) const {
    for (; first != last; ++first)
      if (std::invoke(pred, std::invoke(proj, *first))) return first;
    return first;
  }
};

struct find_fn {
  template <input_iterator I, sentinel_for<I> S, class T, class Proj = identity>
  constexpr I operator()(I first, S last, const T& value, Proj proj = {}) const {
    // The value is captured by reference, which is enough since the search ends before this call
    // returns. It is compared with what the projection gives, not with the element itself.
    return find_if_fn{}(
        std::move(first), last, [&](const auto& each) { return each == value; }, proj);
  }
};

struct count_if_fn {
  template <input_iterator I, sentinel_for<I> S, class Pred, class Proj = identity>
  constexpr iter_difference_t<I> operator()(I first, S last, Pred pred, Proj proj = {}) const {
    iter_difference_t<I> counted = 0;
    for (; first != last; ++first)
      if (std::invoke(pred, std::invoke(proj, *first))) ++counted;
    return counted;
  }
};

struct count_fn {
  template <input_iterator I, sentinel_for<I> S, class T, class Proj = identity>
  constexpr iter_difference_t<I> operator()(I first, S last, const T& value, Proj proj = {}) const {
    return count_if_fn{}(
        std::move(first), last, [&](const auto& each) { return each == value; }, proj);
  }
};

struct any_of_fn {
  template <input_iterator I, sentinel_for<I> S, class Pred, class Proj = identity>
  constexpr bool operator()(I first, S last, Pred pred, Proj proj = {}) const {
    // The callables go on by reference, so the caller's predicate is not copied again at each
    // layer. An empty range gives false, as the search ends at `last` straight away.
    return find_if_fn{}(std::move(first), last, std::ref(pred), std::ref(proj)) != last;
  }
};

struct all_of_fn {
  template <input_iterator I, sentinel_for<I> S, class Pred, class Proj = identity>
  constexpr bool operator()(I first, S last, Pred pred, Proj proj = {}) const {
    // All pass when none fails: for 2, 4, 5 and a test for even numbers, the negated test finds 5,
    // so the answer is false. An empty range gives true.
    return !any_of_fn{}(std::move(first), last, std::not_fn(std::ref(pred)), std::ref(proj));
  }
};

struct none_of_fn {
  template <input_iterator I, sentinel_for<I> S, class Pred, class Proj = identity>
  constexpr bool operator()(I first, S last, Pred pred, Proj proj = {}) const {
    return !any_of_fn{}(std::move(first), last, std::ref(pred), std::ref(proj));
  }
};

// The projection serves the test alone; the element itself is copied. From 1, 2, 3, 4 with a test
// for even numbers it writes 2 and 4, and `out` ends two places on. The output needs room for
// every match.
struct copy_if_fn {
  template <input_iterator I, sentinel_for<I> S, weakly_incrementable O, class Pred, class Proj = identity>
  constexpr in_out_result<I, O> operator()(I first, S last, O out, Pred pred, Proj proj = {}) const {
    for (; first != last; ++first)
      if (std::invoke(pred, std::invoke(proj, *first))) *out++ = *first;
    return {std::move(first), std::move(out)};
  }
};

struct transform_fn {
  template <input_iterator I, sentinel_for<I> S, weakly_incrementable O, class F, class Proj = identity>
  constexpr in_out_result<I, O> operator()(I first, S last, O out, F f, Proj proj = {}) const {
    // Each element is read before its result is written and both move on together, so the output
    // may begin where the input does.
    for (; first != last; ++first, ++out) *out = std::invoke(f, std::invoke(proj, *first));
    return {std::move(first), std::move(out)};
  }
};

// Walks both ranges until a pair differs or either ends. For 1, 2, 3 against 1, 2 it stops with
// `in1` at the 3 and `in2` at the end, so a caller must check for the end before reading either.
struct mismatch_fn {
  template <input_iterator I1, sentinel_for<I1> S1, input_range R2, class Pred = ranges::equal_to>
  constexpr in_in_result<I1, iterator_t<R2>> operator()(I1 first, S1 last, R2&& other, Pred pred = {}) const {
    auto second = ranges::begin(other);
    for (; first != last && second != ranges::end(other); ++first, ++second)
      if (!std::invoke(pred, *first, *second)) break;
    return {std::move(first), std::move(second)};
  }
};

struct replace_if_fn {
  template <input_iterator I, sentinel_for<I> S, class Pred, class T, class Proj = identity>
  constexpr I operator()(I first, S last, Pred pred, const T& value, Proj proj = {}) const {
    // The projection only picks what is tested; a match has the whole element overwritten.
    for (; first != last; ++first)
      if (std::invoke(pred, std::invoke(proj, *first))) *first = value;
    return first;
  }
};

struct replace_fn {
  template <input_iterator I, sentinel_for<I> S, class T1, class T2, class Proj = identity>
  constexpr I operator()(I first, S last, const T1& old_value, const T2& new_value, Proj proj = {}) const {
    return replace_if_fn{}(
        std::move(first), last, [&](const auto& each) { return each == old_value; }, new_value, proj);
  }
};

struct fill_fn {
  template <class O, sentinel_for<O> S, class T>
  constexpr O operator()(O first, S last, const T& value) const {
    for (; first != last; ++first) *first = value;
    return first;
  }
};

struct reverse_fn {
  template <bidirectional_iterator I, sentinel_for<I> S>
  constexpr I operator()(I first, S last) const {
    // std::reverse wants two iterators of one type, so the sentinel is first turned into a real
    // end, by walking there if need be.
    I end = ranges::next(first, last);
    std::reverse(first, end);
    return end;
  }
};

// The sorts and searches hand their work to the classic algorithms, which need the whole of a comparison.
template <class Comp, class Proj>
constexpr auto projected_less(Comp& comp, Proj& proj) {
  // Holds the comparison and the projection by reference, so both must outlive the result. The
  // callers pass their own parameters and use it up before they return.
  return [&](auto&& a, auto&& b) { return std::invoke(comp, std::invoke(proj, a), std::invoke(proj, b)); };
}

// With `stable`, elements that compare equal keep their order: sorting (2,x), (1,y), (2,z) by
// number gives (1,y), (2,x), (2,z). Without it the two 2s may come out either way round.
template <bool stable>
struct sort_fn {
  // For a temporary range the return type is `dangling`, which takes any iterator and drops it.
  template <random_access_range R, class Comp = ranges::less, class Proj = identity>
  constexpr borrowed_iterator_t<R> operator()(R&& range, Comp comp = {}, Proj proj = {}) const {
    return (*this)(ranges::begin(range), ranges::end(range), std::move(comp), std::move(proj));
  }
  template <random_access_iterator I, sentinel_for<I> S, class Comp = ranges::less, class Proj = identity>
  constexpr I operator()(I first, S last, Comp comp = {}, Proj proj = {}) const {
    I end = ranges::next(first, last);
    if constexpr (stable) {
      std::stable_sort(first, end, projected_less(comp, proj));
    } else {
      std::sort(first, end, projected_less(comp, proj));
    }
    return end;
  }
};

struct min_element_fn {
  template <forward_range R, class Comp = ranges::less, class Proj = identity>
  constexpr borrowed_iterator_t<R> operator()(R&& range, Comp comp = {}, Proj proj = {}) const {
    return (*this)(ranges::begin(range), ranges::end(range), std::move(comp), std::move(proj));
  }
  template <forward_iterator I, sentinel_for<I> S, class Comp = ranges::less, class Proj = identity>
  constexpr I operator()(I first, S last, Comp comp = {}, Proj proj = {}) const {
    // The loop steps before it looks, so an empty range has to leave here.
    if (first == last) return first;
    I smallest = first;
    // Only a strictly smaller element takes over, so the first of equals wins: 3, 1, 1 gives the
    // second place.
    while (++first != last)
      if (std::invoke(comp, std::invoke(proj, *first), std::invoke(proj, *smallest))) smallest = first;
    return smallest;
  }
};

// The first element not before the value, or (upper) the first after it.
template <bool upper>
struct bound_fn {
  template <forward_range R, class T, class Comp = ranges::less, class Proj = identity>
  constexpr borrowed_iterator_t<R> operator()(R&& range, const T& value, Comp comp = {}, Proj proj = {}) const {
    return (*this)(ranges::begin(range), ranges::end(range), value, std::move(comp), std::move(proj));
  }
  template <forward_iterator I, sentinel_for<I> S, class T, class Comp = ranges::less, class Proj = identity>
  constexpr I operator()(I first, S last, const T& value, Comp comp = {}, Proj proj = {}) const {
    // The range must already be sorted by the same comparison and projection, as this halves it
    // rather than looking at each element. In 1, 3, 3, 5 the value 3 gives the first 3 for lower
    // and the 5 for upper; the value 6 gives the end for both.
    return std::partition_point(first, ranges::next(first, last), [&](auto&& each) {
      if constexpr (upper) return !std::invoke(comp, value, std::invoke(proj, each));
      return std::invoke(comp, std::invoke(proj, each), value);
    });
  }
};

// min and max give the value itself, so they take only a range, never an iterator.
struct max_fn {
  // The constraint leaves this overload out for a range with a comparison. The result refers to
  // one of the arguments, so it must not be kept beyond a temporary; on a tie it is `a`.
  template <class T, class Comp = ranges::less, class Proj = identity>
  requires predicate<Comp&, invoke_result_t<Proj&, const T&>, invoke_result_t<Proj&, const T&>>
  constexpr const T& operator()(const T& a, const T& b, Comp comp = {}, Proj proj = {}) const {
    return std::invoke(comp, std::invoke(proj, a), std::invoke(proj, b)) ? b : a;
  }
  template <forward_range R, class Comp = ranges::less, class Proj = identity>
  constexpr range_value_t<R> operator()(R&& range, Comp comp = {}, Proj proj = {}) const {
    // The largest is the smallest under the comparison turned round. In 2, 5, 5 the first 5 is
    // kept, since the second does not beat it.
    auto reversed = [&](auto&& a, auto&& b) { return std::invoke(comp, b, a); };
    // The range must not be empty, as the result is read without a check. The value is copied out,
    // so a temporary range is fine.
    return *min_element_fn{}(ranges::begin(range), ranges::end(range), reversed, std::ref(proj));
  }
};

struct min_fn {
  template <class T, class Comp = ranges::less, class Proj = identity>
  requires predicate<Comp&, invoke_result_t<Proj&, const T&>, invoke_result_t<Proj&, const T&>>
  constexpr const T& operator()(const T& a, const T& b, Comp comp = {}, Proj proj = {}) const {
    return std::invoke(comp, std::invoke(proj, b), std::invoke(proj, a)) ? b : a;
  }
  // As with max, the range must hold at least one element.
  template <forward_range R, class Comp = ranges::less, class Proj = identity>
  constexpr range_value_t<R> operator()(R&& range, Comp comp = {}, Proj proj = {}) const {
    return *min_element_fn{}(ranges::begin(range), ranges::end(range), std::ref(comp), std::ref(proj));
  }
};

}  // namespace older_library

// These are objects, not functions, so argument-dependent lookup does not find them and a name can
// be passed on as a value.
inline constexpr older_library::on_range<older_library::find_fn> find;
inline constexpr older_library::on_range<older_library::find_if_fn> find_if;
inline constexpr older_library::on_range<older_library::count_fn> count;
inline constexpr older_library::on_range<older_library::count_if_fn> count_if;
inline constexpr older_library::on_range<older_library::any_of_fn> any_of;
inline constexpr older_library::on_range<older_library::all_of_fn> all_of;
inline constexpr older_library::on_range<older_library::none_of_fn> none_of;
inline constexpr older_library::on_range<older_library::copy_if_fn> copy_if;
inline constexpr older_library::on_range<older_library::transform_fn> transform;
inline constexpr older_library::on_range<older_library::mismatch_fn> mismatch;
inline constexpr older_library::on_range<older_library::replace_fn> replace;
inline constexpr older_library::on_range<older_library::replace_if_fn> replace_if;
inline constexpr older_library::on_range<older_library::fill_fn> fill;
inline constexpr older_library::on_range<older_library::reverse_fn> reverse;
// From here on the objects carry their own range overloads instead of `on_range`. Their defaulted
// parameters let a caller write `{}` for the comparison and still give a projection, which a
// forwarded pack could not deduce.
inline constexpr older_library::sort_fn<false> sort;
inline constexpr older_library::sort_fn<true> stable_sort;
inline constexpr older_library::min_element_fn min_element;
inline constexpr older_library::bound_fn<false> lower_bound;
inline constexpr older_library::bound_fn<true> upper_bound;
inline constexpr older_library::max_fn max;
inline constexpr older_library::min_fn min;

}  // namespace ranges

namespace views {

// The views themselves are there; only the adaptors that make them with `|` are missing.
template <class Make>
struct adaptor {
  Make make;
  template <ranges::viewable_range R>
  friend constexpr auto operator|(R&& range, const adaptor& self) {
    // `views::all` refers to a named container rather than copying it, so the container must
    // outlive the view made here.
    return self.make(views::all(std::forward<R>(range)));
  }
};
// Lets `adaptor{...}` take its type from a lambda, whose type has no name to write.
template <class Make>
adaptor(Make) -> adaptor<Make>;

// The function is copied into the adaptor and again into the view, which calls it when an element
// is read, not when the view is made.
inline constexpr auto transform = []<class F>(F f) {
  return adaptor{[f](auto&& base) { return ranges::transform_view(std::forward<decltype(base)>(base), f); }};
};
// A count beyond the length leaves an empty view: dropping 5 from 1, 2, 3 gives nothing. It must
// not be negative.
inline constexpr auto drop = [](auto count) {
  return adaptor{[count](auto&& base) { return ranges::drop_view(std::forward<decltype(base)>(base), count); }};
};

}  // namespace views
}  // namespace std

#endif

// The classes behind `typeid` that the common C++ ABI names, which this library's <cxxabi.h> keeps to itself.
#if defined(_LIBCPPABI_VERSION) || defined(__EMSCRIPTEN__)
namespace __cxxabiv1 {
// The layouts must match the ABI's exactly, as the compiler's own type-info objects are read
// through them. The destructors are declared without a body, so the vtables stay the ABI library's
// and none is made here.
class __class_type_info : public std::type_info {
 public:
  ~__class_type_info() override;
};
// For a class with one public, non-virtual base at offset zero; other classes with bases use the
// `__vmi` form.
class __si_class_type_info : public __class_type_info {
 public:
  ~__si_class_type_info() override;
  const __class_type_info* __base_type;
};
struct __base_class_type_info {
  const __class_type_info* __base_type;
  // The low eight bits are flags, 1 for virtual and 2 for public, and the offset sits above them:
  // a public base 16 bytes in is 16 * 256 + 2 = 4098. For a virtual base the offset is into the
  // vtable instead.
  long __offset_flags;
};
class __vmi_class_type_info : public __class_type_info {
 public:
  ~__vmi_class_type_info() override;
  unsigned int __flags;
  unsigned int __base_count;
  // Declared with one entry, but `__base_count` of them follow one another in memory; that count
  // is the bound for any loop.
  __base_class_type_info __base_info[1];
};
}  // namespace __cxxabiv1
#endif
