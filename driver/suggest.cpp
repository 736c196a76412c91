// Nearest names by the optimal-string-alignment distance between lower-cased names.
#include "driver/suggest.h"

#include <algorithm>
#include <cctype>

namespace sf::console {

namespace {

std::string Lower(const std::string& s) {
  std::string out = s;
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// Edits (insert, delete, substitute, swap two neighbours) that turn a into b.
int EditDistance(const std::string& a, const std::string& b) {
  const std::size_t n = a.size(), m = b.size();
  std::vector<std::vector<int>> d(n + 1, std::vector<int>(m + 1));
  for (std::size_t i = 0; i <= n; ++i) d[i][0] = static_cast<int>(i);
  for (std::size_t j = 0; j <= m; ++j) d[0][j] = static_cast<int>(j);
  for (std::size_t i = 1; i <= n; ++i) {
    for (std::size_t j = 1; j <= m; ++j) {
      const int cost = a[i - 1] == b[j - 1] ? 0 : 1;
      d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + cost});
      if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
        d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
    }
  }
  return d[n][m];
}

}  // namespace

std::vector<std::string> NearestNames(const std::string& name,
                                      const std::vector<std::string>& candidates) {
  constexpr int MAX_DISTANCE = 2;
  constexpr std::size_t MAX_SUGGESTIONS = 3;
  const std::string key = Lower(name);
  struct Scored {
    int score;  // -1 for a match but for letter case, else the edit distance
    std::size_t order;
    const std::string* name;
  };
  std::vector<Scored> scored;
  for (std::size_t i = 0; i < candidates.size(); ++i) {
    const std::string lower = Lower(candidates[i]);
    const int score = lower == key ? -1 : EditDistance(key, lower);
    // A short name is near anything short: allow it at most one edit.
    const int limit = key.size() <= 2 ? 1 : MAX_DISTANCE;
    if (score <= limit && candidates[i] != name) scored.push_back({score, i, &candidates[i]});
  }
  std::stable_sort(scored.begin(), scored.end(), [](const Scored& a, const Scored& b) {
    return a.score < b.score;
  });
  // A name that differs only in letter case is the answer: the names at some distance would
  // only distract from it.
  if (!scored.empty() && scored.front().score < 0) {
    while (scored.back().score >= 0) scored.pop_back();
  }
  std::vector<std::string> out;
  for (const Scored& s : scored) {
    if (out.size() == MAX_SUGGESTIONS) break;
    if (std::find(out.begin(), out.end(), *s.name) == out.end()) out.push_back(*s.name);
  }
  return out;
}

}  // namespace sf::console
