// Suggestions for a mistyped name: the known names nearest to it.
#pragma once

#include <string>
#include <vector>

namespace sf::console {

// Up to three candidates nearest to name: those equal to it but for letter case if there are
// any, else those within an edit distance of 2 (1 for names of one or two letters; insertions,
// deletions, substitutions and transpositions, letter case ignored), nearest first; ties keep
// the order of candidates.
std::vector<std::string> NearestNames(const std::string& name,
                                      const std::vector<std::string>& candidates);

}  // namespace sf::console
