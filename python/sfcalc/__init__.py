"""sfcalc: the special-function library as NumPy ufuncs, and its expression evaluator.

Every public routine of the library is a NumPy ufunc under its lowercase name (sfcalc.jv,
sfcalc.ellik, sfcalc.hyp2f1, ...): broadcasting, out=, where=, float64 loops, the GIL
released while a loop runs, and Dask arrays through NumPy's __array_ufunc__ protocol. help() on
a ufunc gives its arguments, domain, failure values and measured accuracy.

sfcalc.evaluate and sfcalc.Calculator run the expression evaluator (help(sfcalc.Calculator)).

Math errors. Every routine of the library returns a defined value on trouble and records a
report (a kind and the reporting routine). A ufunc call keeps the first report its loop meets
and, once the loop is over, applies the error policy of sfcalc (not NumPy's) in force:

- "warn" (the default): one SfcalcWarning (a RuntimeWarning) per call, naming the routine called
  and the kind; Python's warning filters then decide whether it is shown, once per place or as
  an error;
- "ignore": nothing;
- "raise": SfcalcError, carrying the routine and the kind. The call's values are all computed
  before it is raised, so an out= array holds the library's values in every mode.

`errstate(policy)` sets the policy for a block (a context variable: per thread, and per task in
asyncio); `seterr(policy)` sets the default of the whole process, which every thread without an
errstate block uses. A ufunc method (f.outer, f.reduce, f.at ...) applies the policy too, after
the chunk of its loop that met the first report.

On Dask workers the client's errstate does not travel: each task runs in a worker thread under
the worker's own default, "warn" unless changed, so a report there is a warning on the worker
(in its log, not on the client). To raise on the workers, set their default with
`client.run(sfcalc.seterr, "raise")`: an SfcalcError raised in a task is sent back and raised by
`compute()` on the client, as any task's exception is. NumPy's errstate plays no part: the
floating-point flags the library's arithmetic raises are cleared by the loop.
"""

from . import _ufuncs
from ._calculator import Calculator, EvaluationError, evaluate
from ._errors import ErrorKind, SfcalcError, SfcalcWarning, errstate, geterr, seterr

__version__ = _ufuncs.library_version()

#: The names of the ufuncs, in the order of the library's manifest.
UFUNC_NAMES = _ufuncs.UFUNC_NAMES

globals().update({name: getattr(_ufuncs, name) for name in UFUNC_NAMES})

__all__ = [
    "Calculator", "ErrorKind", "EvaluationError", "SfcalcError", "SfcalcWarning",
    "UFUNC_NAMES", "errstate", "evaluate", "geterr", "seterr", *UFUNC_NAMES,
]
