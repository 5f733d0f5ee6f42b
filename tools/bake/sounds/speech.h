#pragma once

#include <string>

#include "sounds/recipe.h"
#include "sounds/wave.h"

namespace bake {

/// Spells the letter A as "ay", since the synthesisers would read it as the article.
std::string spell_letter_a(const std::string& text);

/// The words of a line, without the stars around those said slowly, with room: `Tap the *blue* one!`
std::string plain_words(const std::string& text);

Wave speak(const Speech& speech);

}  // namespace bake
