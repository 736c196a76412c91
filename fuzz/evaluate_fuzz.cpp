// libFuzzer target: any byte string, cut at its first NUL, evaluated as an expression. Checks
// that the status is one of the ten codes and the error position lies within the text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "eval/evaluate.h"
#include "eval/tables.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<char> text(data, data + size);
  text.push_back('\0');
  const int length = static_cast<int>(std::strlen(text.data()));
  static int runs = 0;
  if (++runs % 1000 == 0) sf::ResetTables();  // let the variable table fill up and empty again
  double result = 0;
  int position = -2;
  const int status = sf::Evaluate(text.data(), &result, &position);
  if (status < 0 || status >= sf::STATUS_COUNT) std::abort();
  if (status != 0 && (position < -1 || position > length)) std::abort();
  return 0;
}
