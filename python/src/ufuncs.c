/* sfcalc._ufuncs: a NumPy ufunc for every public routine, and the calculator's handle.
 *
 * One inner loop per signature class of the manifest; the loop body is the library's scalar
 * routine through the C interface's _e form, which returns the report of that element alone.
 * A loop keeps the first report it meets and hands it to the call it runs in; the call, once
 * NumPy's loop is over, applies the error policy of the sfcalc package (ignore, warn or raise)
 * through a handler the package registers. The library's values are written in every mode.
 *
 * Per-call state: a direct call of a ufunc (f(x), which Dask's workers make too) goes through
 * call_with_policy, which wraps NumPy's own call of the ufunc object. The ufunc's methods
 * (f.outer, f.reduce, f.accumulate, f.at ...) do not pass there; for them the loop selector
 * asks NumPy to call the loop with the GIL held, and the loop applies the policy itself, once
 * per method call, after the chunk that met the first report (it releases the GIL while it
 * computes). */

#define PY_SSIZE_T_CLEAN
#include <Python.h>
#define NPY_NO_DEPRECATED_API NPY_1_7_API_VERSION
#include <numpy/arrayobject.h>
#include <numpy/ufuncobject.h>

#include <fenv.h>
#include <limits.h>
#include <math.h>

#include <sfcalc/sfcalc_c.h>

/* ---- The routines, as the generated table names them ---------------------------------- */

enum signature_class { SIG_D_D, SIG_D_DD, SIG_D_DDD, SIG_D_DDDD, SIG_D_ID, SIG_D_D_SIGN };

typedef struct sfcalc_ufunc_entry {
  const char* name; /* the Python name, also the ufunc's */
  enum signature_class signature;
  union {
    double (*d)(double, sfcalc_status*);
    double (*dd)(double, double, sfcalc_status*);
    double (*ddd)(double, double, double, sfcalc_status*);
    double (*dddd)(double, double, double, double, sfcalc_status*);
    double (*id)(int, double, sfcalc_status*);
    double (*sign)(double, int*, sfcalc_status*);
  } f;
  const char* doc;
} sfcalc_ufunc_entry;

#include "ufunc_table.h"

#define UFUNC_COUNT ((int)(sizeof sfcalc_ufunc_table / sizeof sfcalc_ufunc_table[0]))

/* ---- The first report of the current call, per thread --------------------------------- */

typedef struct call_state {
  int depth;              /* direct calls open on this thread (a call may run inside one) */
  sfcalc_error_kind kind; /* the first report of the innermost direct call, SFCALC_OK: none */
  const char* reporter;   /* the library routine that made it ("lgam" inside Beta) */
  const char* called;     /* the ufunc it came from */
  int method_handled;     /* a ufunc method's call has had its report handled */
} call_state;

static _Thread_local call_state state;

/* The package's handler: handler(routine, kind, reporter) warns, raises or returns None. */
static PyObject* policy_handler;

/* Applies the policy to one report, with the GIL held; -1 when it set an exception. */
static int apply_policy(const char* called, sfcalc_error_kind kind, const char* reporter) {
  if (policy_handler == NULL) return 0;
  PyObject* result = PyObject_CallFunction(
      policy_handler, "sis", called, (int)kind, reporter != NULL ? reporter : "");
  if (result == NULL) return -1;
  Py_DECREF(result);
  return 0;
}

/* NumPy's own call of a ufunc object and its own loop selector, both wrapped below. */
static vectorcallfunc numpy_call;
static PyUFunc_LegacyInnerLoopSelectionFunc* numpy_select;

static PyObject* call_with_policy(PyObject* ufunc, PyObject* const* args, size_t nargsf,
                                  PyObject* kwnames) {
  const call_state outer = state;
  state.depth = outer.depth + 1;
  state.kind = SFCALC_OK;
  PyObject* result = numpy_call(ufunc, args, nargsf, kwnames);
  const call_state inner = state;
  state = outer;
  if (result != NULL && inner.kind != SFCALC_OK &&
      apply_policy(inner.called, inner.kind, inner.reporter) < 0) {
    Py_DECREF(result);
    return NULL;
  }
  return result;
}

static int select_loop(PyUFuncObject* ufunc, PyArray_Descr** dtypes, PyUFuncGenericFunction* loop,
                       void** data, int* needs_api) {
  if (numpy_select(ufunc, dtypes, loop, data, needs_api) < 0) return -1;
  if (state.depth == 0) { /* a ufunc method: the loop applies the policy, with the GIL */
    *needs_api = 1;
    state.method_handled = 0;
  }
  return 0;
}

/* NumPy releases the GIL around loops of more elements than this (its own threshold). */
#define GIL_THRESHOLD 500

/* Entering a loop: in a method call NumPy holds the GIL for us; release it while computing. */
static PyThreadState* loop_begin(npy_intp n) {
  return state.depth == 0 && n > GIL_THRESHOLD && PyGILState_Check() ? PyEval_SaveThread() : NULL;
}

/* Leaving a loop with its first report. The library's arithmetic raises floating-point flags
 * on purpose (an overflow that becomes the reported value, a NaN that is the answer): its
 * reports say what went wrong, so the flags are cleared and NumPy's errstate sees none. */
static void loop_end(PyThreadState* released, const sfcalc_ufunc_entry* entry,
                     sfcalc_status first) {
  feclearexcept(FE_ALL_EXCEPT);
  if (released != NULL) PyEval_RestoreThread(released);
  if (first.kind == SFCALC_OK) return;
  if (state.depth > 0) {
    if (state.kind == SFCALC_OK) {
      state.kind = first.kind;
      state.reporter = first.routine;
      state.called = entry->name;
    }
  } else if (!state.method_handled) {
    state.method_handled = 1;
    apply_policy(entry->name, first.kind, first.routine); /* NumPy sees the exception it sets */
  }
}

/* ---- The inner loops, one per signature class ------------------------------------------ */

#define LOOP_PROLOGUE                     \
  const sfcalc_ufunc_entry* entry = data; \
  const npy_intp n = dimensions[0];       \
  sfcalc_status first = {SFCALC_OK, ""};  \
  PyThreadState* released = loop_begin(n);

#define KEEP_FIRST(status) \
  if ((status).kind != SFCALC_OK && first.kind == SFCALC_OK) first = (status)

static void loop_d_d(char** args, const npy_intp* dimensions, const npy_intp* steps, void* data) {
  LOOP_PROLOGUE
  double (*const f)(double, sfcalc_status*) = entry->f.d;
  char *x = args[0], *out = args[1];
  for (npy_intp i = 0; i < n; ++i, x += steps[0], out += steps[1]) {
    sfcalc_status status;
    *(double*)out = f(*(const double*)x, &status);
    KEEP_FIRST(status);
  }
  loop_end(released, entry, first);
}

static void loop_dd_d(char** args, const npy_intp* dimensions, const npy_intp* steps, void* data) {
  LOOP_PROLOGUE
  double (*const f)(double, double, sfcalc_status*) = entry->f.dd;
  char *a = args[0], *b = args[1], *out = args[2];
  for (npy_intp i = 0; i < n; ++i, a += steps[0], b += steps[1], out += steps[2]) {
    sfcalc_status status;
    *(double*)out = f(*(const double*)a, *(const double*)b, &status);
    KEEP_FIRST(status);
  }
  loop_end(released, entry, first);
}

static void loop_ddd_d(char** args, const npy_intp* dimensions, const npy_intp* steps, void* data) {
  LOOP_PROLOGUE
  double (*const f)(double, double, double, sfcalc_status*) = entry->f.ddd;
  char *a = args[0], *b = args[1], *c = args[2], *out = args[3];
  for (npy_intp i = 0; i < n; ++i, a += steps[0], b += steps[1], c += steps[2], out += steps[3]) {
    sfcalc_status status;
    *(double*)out = f(*(const double*)a, *(const double*)b, *(const double*)c, &status);
    KEEP_FIRST(status);
  }
  loop_end(released, entry, first);
}

static void loop_dddd_d(char** args, const npy_intp* dimensions, const npy_intp* steps,
                        void* data) {
  LOOP_PROLOGUE
  double (*const f)(double, double, double, double, sfcalc_status*) = entry->f.dddd;
  char *a = args[0], *b = args[1], *c = args[2], *d = args[3], *out = args[4];
  for (npy_intp i = 0; i < n;
       ++i, a += steps[0], b += steps[1], c += steps[2], d += steps[3], out += steps[4]) {
    sfcalc_status status;
    *(double*)out =
        f(*(const double*)a, *(const double*)b, *(const double*)c, *(const double*)d, &status);
    KEEP_FIRST(status);
  }
  loop_end(released, entry, first);
}

/* The integer orders: an int64 loop (every signed integer, and the unsigned ones up to 32
 * bits, cast to it safely) and a uint64 loop; an order outside int is no order of the
 * routine's, so it gives NaN with the domain report. */
#define ORDER_LOOP(loop_name, order_type, in_range)                                       \
  static void loop_name(                                                                  \
      char** args, const npy_intp* dimensions, const npy_intp* steps, void* data) {       \
    LOOP_PROLOGUE                                                                         \
    double (*const f)(int, double, sfcalc_status*) = entry->f.id;                         \
    char *order = args[0], *x = args[1], *out = args[2];                                  \
    for (npy_intp i = 0; i < n; ++i, order += steps[0], x += steps[1], out += steps[2]) { \
      const order_type k = *(const order_type*)order;                                     \
      sfcalc_status status;                                                               \
      if (in_range) {                                                                     \
        *(double*)out = f((int)k, *(const double*)x, &status);                            \
      } else {                                                                            \
        *(double*)out = NAN;                                                              \
        status.kind = SFCALC_DOMAIN;                                                      \
        status.routine = entry->name;                                                     \
      }                                                                                   \
      KEEP_FIRST(status);                                                                 \
    }                                                                                     \
    loop_end(released, entry, first);                                                     \
  }

ORDER_LOOP(loop_ld_d, npy_int64, k >= INT_MIN && k <= INT_MAX)
ORDER_LOOP(loop_Qd_d, npy_uint64, k <= (npy_uint64)INT_MAX)

static void loop_d_dl(char** args, const npy_intp* dimensions, const npy_intp* steps, void* data) {
  LOOP_PROLOGUE
  double (*const f)(double, int*, sfcalc_status*) = entry->f.sign;
  char *x = args[0], *out = args[1], *sign = args[2];
  for (npy_intp i = 0; i < n; ++i, x += steps[0], out += steps[1], sign += steps[2]) {
    sfcalc_status status;
    int s = 0;
    *(double*)out = f(*(const double*)x, &s, &status);
    *(npy_int64*)sign = s;
    KEEP_FIRST(status);
  }
  loop_end(released, entry, first);
}

/* Loops and operand types of each class (int64 is NumPy's 'l' on the platforms we build). */
static PyUFuncGenericFunction loops_d_d[] = {loop_d_d};
static PyUFuncGenericFunction loops_dd_d[] = {loop_dd_d};
static PyUFuncGenericFunction loops_ddd_d[] = {loop_ddd_d};
static PyUFuncGenericFunction loops_dddd_d[] = {loop_dddd_d};
static PyUFuncGenericFunction loops_id_d[] = {loop_ld_d, loop_Qd_d};
static PyUFuncGenericFunction loops_d_dl[] = {loop_d_dl};
static char types_d_d[] = {NPY_DOUBLE, NPY_DOUBLE};
static char types_dd_d[] = {NPY_DOUBLE, NPY_DOUBLE, NPY_DOUBLE};
static char types_ddd_d[] = {NPY_DOUBLE, NPY_DOUBLE, NPY_DOUBLE, NPY_DOUBLE};
static char types_dddd_d[] = {NPY_DOUBLE, NPY_DOUBLE, NPY_DOUBLE, NPY_DOUBLE, NPY_DOUBLE};
static char types_id_d[] = {NPY_INT64, NPY_DOUBLE, NPY_DOUBLE, NPY_UINT64, NPY_DOUBLE, NPY_DOUBLE};
static char types_d_dl[] = {NPY_DOUBLE, NPY_DOUBLE, NPY_INT64};

static const struct {
  PyUFuncGenericFunction* loops;
  char* types;
  int loop_count, nin, nout;
} classes[] = {
    [SIG_D_D] = {loops_d_d, types_d_d, 1, 1, 1},
    [SIG_D_DD] = {loops_dd_d, types_dd_d, 1, 2, 1},
    [SIG_D_DDD] = {loops_ddd_d, types_ddd_d, 1, 3, 1},
    [SIG_D_DDDD] = {loops_dddd_d, types_dddd_d, 1, 4, 1},
    [SIG_D_ID] = {loops_id_d, types_id_d, 2, 2, 1},
    [SIG_D_D_SIGN] = {loops_d_dl, types_d_dl, 1, 1, 2},
};

/* The data pointer of every loop of a ufunc is its table entry. */
static void* loop_data[UFUNC_COUNT][2];

/* ---- The calculator --------------------------------------------------------------------- */

typedef struct {
  PyObject_HEAD sfcalc_calculator* handle;
} CalculatorObject;

static int calculator_init(CalculatorObject* self, PyObject* args, PyObject* kwds) {
  if (!PyArg_ParseTuple(args, ":_Calculator") || (kwds != NULL && PyDict_Size(kwds) != 0)) {
    PyErr_SetString(PyExc_TypeError, "_Calculator() takes no arguments");
    return -1;
  }
  if (self->handle == NULL) self->handle = sfcalc_calculator_create();
  if (self->handle == NULL) {
    PyErr_NoMemory();
    return -1;
  }
  return 0;
}

static void calculator_dealloc(CalculatorObject* self) {
  if (self->handle != NULL) sfcalc_calculator_destroy(self->handle);
  Py_TYPE(self)->tp_free((PyObject*)self);
}

/* evaluate(text) -> (status, value, error_position, report kind, reporting routine) */
static PyObject* calculator_evaluate(CalculatorObject* self, PyObject* args) {
  const char* text;
  if (!PyArg_ParseTuple(args, "s:evaluate", &text)) return NULL;
  double value = 0.0;
  int position = 0;
  sfcalc_clear_error();
  const int status = sfcalc_calculator_evaluate(self->handle, text, &value, &position);
  feclearexcept(FE_ALL_EXCEPT);
  const sfcalc_error_kind kind = sfcalc_last_error_kind();
  const char* routine = sfcalc_last_error_routine();
  return Py_BuildValue("idiis", status, value, position, (int)kind, routine ? routine : "");
}

/* set(name, value) -> status */
static PyObject* calculator_set(CalculatorObject* self, PyObject* args) {
  const char* name;
  double value;
  if (!PyArg_ParseTuple(args, "sd:set", &name, &value)) return NULL;
  return PyLong_FromLong(sfcalc_calculator_set(self->handle, name, value));
}

/* get(name) -> (status, value) */
static PyObject* calculator_get(CalculatorObject* self, PyObject* args) {
  const char* name;
  if (!PyArg_ParseTuple(args, "s:get", &name)) return NULL;
  double value = 0.0;
  const int status = sfcalc_calculator_get(self->handle, name, &value);
  return Py_BuildValue("id", status, value);
}

/* delete(name) -> status */
static PyObject* calculator_delete(CalculatorObject* self, PyObject* args) {
  const char* name;
  if (!PyArg_ParseTuple(args, "s:delete", &name)) return NULL;
  return PyLong_FromLong(sfcalc_calculator_delete(self->handle, name));
}

/* names() -> list of the variables' names, in the calculator's order */
static PyObject* calculator_names(CalculatorObject* self, PyObject* Py_UNUSED(ignored)) {
  PyObject* list = PyList_New(0);
  if (list == NULL) return NULL;
  const int count = sfcalc_calculator_variable_count(self->handle);
  for (int i = 0; i < count; ++i) {
    const char* name = sfcalc_calculator_variable_name(self->handle, i);
    if (name == NULL) break;
    PyObject* item = PyUnicode_FromString(name);
    if (item == NULL || PyList_Append(list, item) < 0) {
      Py_XDECREF(item);
      Py_DECREF(list);
      return NULL;
    }
    Py_DECREF(item);
  }
  return list;
}

/* set_language(code) -> status (0, or non-zero when the library has no such language) */
static PyObject* calculator_set_language(CalculatorObject* self, PyObject* args) {
  int language;
  if (!PyArg_ParseTuple(args, "i:set_language", &language)) return NULL;
  return PyLong_FromLong(sfcalc_calculator_set_language(self->handle, (sfcalc_language)language));
}

static PyMethodDef calculator_methods[] = {
    {"evaluate", (PyCFunction)calculator_evaluate, METH_VARARGS, NULL},
    {"set", (PyCFunction)calculator_set, METH_VARARGS, NULL},
    {"get", (PyCFunction)calculator_get, METH_VARARGS, NULL},
    {"delete", (PyCFunction)calculator_delete, METH_VARARGS, NULL},
    {"names", (PyCFunction)calculator_names, METH_NOARGS, NULL},
    {"set_language", (PyCFunction)calculator_set_language, METH_VARARGS, NULL},
    {NULL, NULL, 0, NULL},
};

static PyTypeObject CalculatorType = {
    PyVarObject_HEAD_INIT(NULL, 0).tp_name = "sfcalc._ufuncs._Calculator",
    .tp_basicsize = sizeof(CalculatorObject),
    .tp_dealloc = (destructor)calculator_dealloc,
    .tp_flags = Py_TPFLAGS_DEFAULT,
    .tp_doc = "The C interface's calculator handle (sfcalc.Calculator is the class to use).",
    .tp_methods = calculator_methods,
    .tp_init = (initproc)calculator_init,
    .tp_new = PyType_GenericNew,
};

/* ---- Module functions ------------------------------------------------------------------- */

static PyObject* set_policy_handler(PyObject* Py_UNUSED(module), PyObject* handler) {
  if (handler != Py_None && !PyCallable_Check(handler)) {
    PyErr_SetString(PyExc_TypeError, "the policy handler must be callable or None");
    return NULL;
  }
  Py_XDECREF(policy_handler);
  policy_handler = handler == Py_None ? NULL : handler;
  Py_XINCREF(policy_handler);
  Py_RETURN_NONE;
}

static PyObject* status_message(PyObject* Py_UNUSED(module), PyObject* arg) {
  const long status = PyLong_AsLong(arg);
  if (status == -1 && PyErr_Occurred()) return NULL;
  const char* message = sfcalc_status_message((int)status);
  return PyUnicode_FromString(message != NULL ? message : "");
}

static PyObject* library_version(PyObject* Py_UNUSED(module), PyObject* Py_UNUSED(ignored)) {
  return PyUnicode_FromString(sfcalc_version());
}

static PyMethodDef module_methods[] = {
    {"library_version", library_version, METH_NOARGS, "The library's version, \"0.1.0\"."},
    {"_set_policy_handler",
     set_policy_handler,
     METH_O,
     "Registers handler(routine, kind, reporter), called once per call that met a report."},
    {"status_message", status_message, METH_O, "The message of an evaluator status code."},
    {NULL, NULL, 0, NULL},
};

static struct PyModuleDef module_def = {
    PyModuleDef_HEAD_INIT,
    .m_name = "sfcalc._ufuncs",
    .m_doc = "sfcalc's ufuncs and the calculator's handle (use the sfcalc package).",
    .m_size = -1,
    .m_methods = module_methods,
};

PyMODINIT_FUNC PyInit__ufuncs(void) {
  import_array();
  import_umath();
  PyObject* module = PyModule_Create(&module_def);
  if (module == NULL) return NULL;
  if (PyType_Ready(&CalculatorType) < 0) goto fail;
  Py_INCREF(&CalculatorType);
  if (PyModule_AddObject(module, "_Calculator", (PyObject*)&CalculatorType) < 0) {
    Py_DECREF(&CalculatorType);
    goto fail;
  }
  PyObject* names = PyTuple_New(UFUNC_COUNT);
  if (names == NULL || PyModule_AddObject(module, "UFUNC_NAMES", names) < 0) {
    Py_XDECREF(names);
    goto fail;
  }
  for (int i = 0; i < UFUNC_COUNT; ++i) {
    const sfcalc_ufunc_entry* entry = &sfcalc_ufunc_table[i];
    loop_data[i][0] = loop_data[i][1] = (void*)entry;
    PyObject* name = PyUnicode_FromString(entry->name);
    if (name == NULL) goto fail;
    PyTuple_SET_ITEM(names, i, name);
    PyUFuncObject* ufunc =
        (PyUFuncObject*)PyUFunc_FromFuncAndData(classes[entry->signature].loops,
                                                loop_data[i],
                                                classes[entry->signature].types,
                                                classes[entry->signature].loop_count,
                                                classes[entry->signature].nin,
                                                classes[entry->signature].nout,
                                                PyUFunc_None,
                                                entry->name,
                                                entry->doc,
                                                0);
    if (ufunc == NULL) goto fail;
    numpy_call = ufunc->vectorcall;
    numpy_select = ufunc->legacy_inner_loop_selector;
    ufunc->vectorcall = call_with_policy;
    ufunc->legacy_inner_loop_selector = select_loop;
    if (PyModule_AddObject(module, entry->name, (PyObject*)ufunc) < 0) {
      Py_DECREF(ufunc);
      goto fail;
    }
  }
  return module;
fail:
  Py_DECREF(module);
  return NULL;
}
