// sfcalc: the error reports of the function library.
//
// A routine that meets a domain error, a pole, an overflow, an underflow or a loss of precision
// never stops the program and never throws: it records a report and returns a defined value (each
// routine's comment in sfcalc/sfcalc.h says which). Reports are kept per thread. Each new report
// replaces the previous one, so after a sequence of calls the last report made on this thread
// stands until it is cleared. A routine that gets an error from a routine it calls lets that
// report stand, so the routine name may be an inner one ("lgam" after Beta, "ellpk" after Ellik).
#pragma once

namespace sf {

// The kind of a report. The codes are those of the message table: 1 "domain", 2 "singularity",
// 3 "overflow", 4 "underflow", 5 "total loss of precision", 6 "partial loss of precision".
enum class MathErrorKind : int {
  kNone = 0,         // no report since the last clear
  kDomain = 1,       // argument outside the domain
  kSingularity = 2,  // pole or logarithmic singularity
  kOverflow = 3,     // the value is beyond the double range
  kUnderflow = 4,    // the value is below the double range
  kTotalLoss = 5,    // no significant digit could be computed
  kPartialLoss = 6,  // the value is correct to about 1e-8 relative only
  kUnknown = 7,      // a report with a code outside 1 to 6 (the library makes none)
};

struct MathErrorReport {
  MathErrorKind kind;   // kNone when there is no report
  const char* routine;  // the reporting routine's own name ("lgam", "hyp2f1", ...), "" for none
};

// This thread's last report since the last clear. The routine text stays valid until the next
// report on this thread.
MathErrorReport LastMathError() noexcept;

// This thread's last report as one line, "<routine> <kind text> error" (for instance
// "lgam singularity error"), or the empty text when there is none.
const char* LastMathErrorText() noexcept;

// Forgets this thread's last report.
void ClearMathError() noexcept;

}  // namespace sf
