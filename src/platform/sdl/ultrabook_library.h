#pragma once

#include <memory>

#include "core/services.h"

namespace platform {

/// The mode sensor of "ultrabook.dll". Where that library or one of its functions is missing there is no support.
class UltrabookLibrary : public pemma::ModeSensor {
 public:
  /// Looks in the program's own folder and never along a search path, where anyone could have put a library.
  void sc_init_dll() override;
  double sc_get_state(double a, double b) override { return bound() ? get_state_(a, b) : no_support; }
  double sc_clicked(double a, double b) override { return bound() ? clicked_(a, b) : 0; }

 private:
  using Function = double (*)(double, double);
  struct Unload {
    void operator()(void* library) const;
  };

  bool bound() const { return get_state_ != nullptr && clicked_ != nullptr; }
  Function find(const char* name) const;

  std::unique_ptr<void, Unload> library_;
  Function get_state_ = nullptr;
  Function clicked_ = nullptr;
};

}  // namespace platform
