"""The error policy: what a math error report inside a call of an sfcalc ufunc becomes.

The policy is described in the package's docstring (help(sfcalc)).
"""

import contextvars
import enum
import warnings

from . import _ufuncs

__all__ = ["ErrorKind", "SfcalcWarning", "SfcalcError", "errstate", "geterr", "seterr"]


class ErrorKind(enum.IntEnum):
    """The kinds of report, with the codes of the C interface (sfcalc_error_kind)."""

    DOMAIN = 1
    SINGULARITY = 2
    OVERFLOW = 3
    UNDERFLOW = 4
    TOTAL_LOSS = 5
    PARTIAL_LOSS = 6
    UNKNOWN = 7

    def describe(self):
        """The kind as the library's report texts say it ("total loss of precision")."""
        return _KIND_TEXT[self]


_KIND_TEXT = {
    ErrorKind.DOMAIN: "domain",
    ErrorKind.SINGULARITY: "singularity",
    ErrorKind.OVERFLOW: "overflow",
    ErrorKind.UNDERFLOW: "underflow",
    ErrorKind.TOTAL_LOSS: "total loss of precision",
    ErrorKind.PARTIAL_LOSS: "partial loss of precision",
    ErrorKind.UNKNOWN: "unknown",
}


def _kind(value):
    try:
        return ErrorKind(value)
    except ValueError:
        return ErrorKind.UNKNOWN


class _Report:
    """What SfcalcWarning and SfcalcError share: the routine called, the kind, the reporter."""

    def __init__(self, routine, kind, reporter=""):
        super().__init__(routine, int(kind), reporter)
        self.routine = routine
        self.kind = _kind(kind)
        self.reporter = reporter or routine

    def __str__(self):
        text = f"{self.routine}: {self.kind.describe()} error"
        if self.reporter != self.routine:
            text += f" (reported by {self.reporter})"
        return text


class SfcalcWarning(_Report, RuntimeWarning):
    """A math error report in a call of an sfcalc routine, under the "warn" policy."""


class SfcalcError(_Report, ArithmeticError):
    """A math error report in a call of an sfcalc routine, under the "raise" policy."""


_POLICIES = ("ignore", "warn", "raise")
_default = "warn"
_policy = contextvars.ContextVar("sfcalc_policy", default=None)


def _checked(policy):
    if policy not in _POLICIES:
        raise ValueError(f"policy must be one of {', '.join(map(repr, _POLICIES))}, not {policy!r}")
    return policy


def geterr():
    """The policy in force here: the innermost errstate block's, or the process default."""
    policy = _policy.get()
    return _default if policy is None else policy


def seterr(policy):
    """Sets the process-wide default policy ("ignore", "warn" or "raise"); returns the old one."""
    global _default
    old, _default = _default, _checked(policy)
    return old


class errstate:
    """Context manager (and decorator) setting the policy for a block of code.

        with sfcalc.errstate("raise"):
            y = sfcalc.jv(v, x)      # SfcalcError on the first report, after the whole call
        with sfcalc.errstate("ignore"):
            y = sfcalc.log(x)        # the library's values, silently
    """

    def __init__(self, policy):
        self.policy = _checked(policy)
        self._tokens = []

    def __enter__(self):
        self._tokens.append(_policy.set(self.policy))
        return self

    def __exit__(self, *exc_info):
        _policy.reset(self._tokens.pop())

    def __call__(self, func):
        import functools

        @functools.wraps(func)
        def wrapper(*args, **kwargs):
            with errstate(self.policy):
                return func(*args, **kwargs)

        return wrapper


def _handle(routine, kind, reporter, stacklevel=2):
    """Called by the extension, once per call that met a report, after its loop (and by the
    evaluator). The warning points at the caller's line: from the extension, which has no
    frame of its own, that is 2 frames up."""
    policy = geterr()
    if policy == "warn":
        warnings.warn(SfcalcWarning(routine, kind, reporter), stacklevel=stacklevel)
    elif policy == "raise":
        raise SfcalcError(routine, kind, reporter)


_ufuncs._set_policy_handler(_handle)
