/* A C99 program on the installed C interface: it calls every manifest routine once in both forms
 * and prints a line per routine for the test to compare with the C++ routines' (the status form
 * must give the plain form's value and report); then it checks the status form of failing calls,
 * the reports and calculators of several threads at once, and the version. Exit status 0 when
 * every check holds. */
#define _POSIX_C_SOURCE 200112L

#include <sfcalc/sfcalc_c.h>

#include <pthread.h>
#include <stdio.h>
#include <string.h>

#include "calls.h"

static int failures = 0;

#define CHECK(condition)                                                    \
  do {                                                                      \
    if (!(condition)) {                                                     \
      fprintf(stderr, "%s:%d: %s fails\n", __FILE__, __LINE__, #condition); \
      ++failures;                                                           \
    }                                                                       \
  } while (0)

static unsigned long long Bits(double value) {
  unsigned long long bits = 0;
  memcpy(&bits, &value, sizeof bits);
  return bits;
}

static int SameStatus(sfcalc_status a, sfcalc_status b) {
  return a.kind == b.kind && strcmp(a.routine, b.routine) == 0;
}

/* One call of every routine: the plain form after a clear, then the status form after another
 * routine's report, which it must neither give in its status nor clear when it makes none. */
static void CallEveryRoutine(void) {
#define SF_GROUP(...)
#define SF_ROUTINE(name, signature, group, folder, calculator, c_name, ...)                       \
  {                                                                                               \
    int sign = 0;                                                                                 \
    double plain, checked;                                                                        \
    char routine[80]; /* the thread's copy of the name changes at its next report */              \
    sfcalc_status reported, status;                                                               \
    sfcalc_clear_error();                                                                         \
    plain = c_name(SFCALC_ARGS_##signature);                                                      \
    reported.kind = sfcalc_last_error_kind();                                                     \
    strcpy(routine, sfcalc_last_error_routine());                                                 \
    reported.routine = routine;                                                                   \
    printf(SFCALC_LINE_FORMAT, #c_name, Bits(plain), (int)reported.kind, reported.routine, sign); \
    sfcalc_csc(0.0); /* a report of another routine that stands before the call */                \
    checked = c_name##_e(SFCALC_ARGS_##signature, &status);                                       \
    CHECK(Bits(checked) == Bits(plain));                                                          \
    CHECK(SameStatus(status, reported));                                                          \
    if (reported.kind == SFCALC_OK) {                                                             \
      CHECK(strcmp(sfcalc_last_error_text(), "csc overflow error") == 0);                         \
    } else {                                                                                      \
      CHECK(sfcalc_last_error_kind() == reported.kind);                                           \
      CHECK(strcmp(sfcalc_last_error_routine(), status.routine) == 0);                            \
    }                                                                                             \
  }
#include "mathlib/manifest.h"
#undef SF_ROUTINE
#undef SF_GROUP
}

/* The status form of failing calls, each after a report of the same text or of none. */
static void CheckFailingCalls(void) {
  sfcalc_status status;
  int sign = 0;
  double value;

  sfcalc_clear_error();
  value = sfcalc_log_e(0.0, &status);
  CHECK(value < -1e308 && status.kind == SFCALC_SINGULARITY && strcmp(status.routine, "log") == 0);
  CHECK(strcmp(sfcalc_last_error_text(), "log singularity error") == 0);
  /* The same report again is still this call's own. */
  value = sfcalc_log_e(0.0, &status);
  CHECK(status.kind == SFCALC_SINGULARITY && strcmp(status.routine, "log") == 0);
  /* A call without a report: SFCALC_OK, and the thread's report stands. */
  value = sfcalc_log_e(1.0, &status);
  CHECK(value == 0.0 && status.kind == SFCALC_OK && strcmp(status.routine, "") == 0);
  CHECK(sfcalc_last_error_kind() == SFCALC_SINGULARITY);
  value = sfcalc_loggamma_sign_e(-2.0, &sign, &status);
  CHECK(status.kind == SFCALC_SINGULARITY && strcmp(status.routine, "lgam") == 0);
  (void)value;
  sfcalc_clear_error();
  CHECK(sfcalc_last_error_kind() == SFCALC_OK && strcmp(sfcalc_last_error_text(), "") == 0);
}

/* Each thread makes its own reports and keeps its own calculator. */
static void* Worker(void* arg) {
  const int k = *(const int*)arg;
  int round, position = 0, ok = 1;
  sfcalc_calculator* calculator = sfcalc_calculator_create();
  if (calculator == NULL) return NULL;
  ok &= sfcalc_calculator_set(calculator, "k", k) == SFCALC_STATUS_OK;
  for (round = 0; round < 2000; ++round) {
    sfcalc_status status;
    double result = 0.0;
    /* Odd threads fail in Log, even ones in Csc; the other's reports must not show. */
    if (k % 2 == 1) {
      sfcalc_log_e(-(double)(round + 1), &status);
      ok &= status.kind == SFCALC_DOMAIN && strcmp(status.routine, "log") == 0;
    } else {
      sfcalc_csc_e(0.0 * round, &status);
      ok &= status.kind == SFCALC_OVERFLOW && strcmp(status.routine, "csc") == 0;
    }
    ok &= sfcalc_calculator_evaluate(calculator, "k * 10 + 1", &result, &position) == 0;
    ok &= result == k * 10.0 + 1.0;
  }
  ok &= sfcalc_last_error_kind() == (k % 2 == 1 ? SFCALC_DOMAIN : SFCALC_OVERFLOW);
  sfcalc_calculator_destroy(calculator);
  return ok ? arg : NULL;
}

static void CheckThreads(void) {
  enum { kThreads = 6 };
  pthread_t threads[kThreads];
  int ids[kThreads];
  int i;
  for (i = 0; i < kThreads; ++i) {
    ids[i] = i;
    CHECK(pthread_create(&threads[i], NULL, Worker, &ids[i]) == 0);
  }
  for (i = 0; i < kThreads; ++i) {
    void* result = NULL;
    CHECK(pthread_join(threads[i], &result) == 0);
    CHECK(result == &ids[i]);
  }
}

static void CheckCalculator(void) {
  sfcalc_calculator* calculator = sfcalc_calculator_create();
  double r = 0.0, result = 0.0, value = 0.0;
  int position = -1;
  CHECK(calculator != NULL);
  CHECK(sfcalc_calculator_evaluate(calculator, "r = Gamma(0.5)^2", &r, &position) == 0);
  CHECK(Bits(r) == Bits(3.1415926535897927));
  CHECK(sfcalc_calculator_evaluate(calculator, "2*(3+4", &result, &position) ==
        SFCALC_STATUS_UNBALANCED);
  CHECK(result == 2.0 && position == 5);
  CHECK(strcmp(sfcalc_status_message(SFCALC_STATUS_UNBALANCED), "Unbalanced parenthesis") == 0);
  CHECK(sfcalc_calculator_get(calculator, "r", &value) == 0 && value == r);
  CHECK(sfcalc_calculator_set(calculator, "s", 0.25) == 0);
  CHECK(sfcalc_calculator_variable_count(calculator) == 2);
  CHECK(strcmp(sfcalc_calculator_variable_name(calculator, 1), "s") == 0);
  CHECK(sfcalc_calculator_delete(calculator, "r") == 0);
  CHECK(sfcalc_calculator_get(calculator, "r", &value) == SFCALC_STATUS_UNKNOWN_VARIABLE);
  CHECK(sfcalc_calculator_set_language(calculator, SFCALC_LANGUAGE_STANDARD) == 0);
  sfcalc_calculator_destroy(calculator);
}

int main(void) {
  CallEveryRoutine();
  CheckFailingCalls();
  CheckCalculator();
  CheckThreads();
  CHECK(sfcalc_version_number() == SFCALC_VERSION_NUMBER);
  {
    char version[32];
    sprintf(version, "%d.%d.%d", SFCALC_VERSION_MAJOR, SFCALC_VERSION_MINOR, SFCALC_VERSION_PATCH);
    CHECK(strcmp(sfcalc_version(), version) == 0);
  }
  return failures == 0 ? 0 : 1;
}
