"""sfcalc.evaluate and sfcalc.Calculator: the expression evaluator of the library."""

from collections.abc import MutableMapping

from . import _errors, _ufuncs

__all__ = ["EvaluationError", "evaluate", "Calculator"]

_LANGUAGES = {"standard": 0, "extended": 1}
_UNKNOWN_VARIABLE = 4


class EvaluationError(ValueError):
    """An expression the evaluator refused: its status code (1 to 9), the status's message
    ("Syntax error", ...) and the position in the text where evaluation stopped."""

    def __init__(self, status, message, position):
        super().__init__(status, message, position)
        self.status = status
        self.message = message
        self.position = position

    def __str__(self):
        return f"{self.message} (status {self.status}, at position {self.position})"


def _language_code(language):
    try:
        return _LANGUAGES[language]
    except (KeyError, TypeError):
        raise ValueError(f"language must be 'standard' or 'extended', not {language!r}") from None


def _status_error(status, position=-1):
    return EvaluationError(status, _ufuncs.status_message(status), position)


class Calculator(MutableMapping):
    """An evaluator with variables of its own, readable and settable as a mapping.

        calc = sfcalc.Calculator({"x": 2.0})
        calc.evaluate("x^10")            # 1024.0
        calc.evaluate("y = Sqrt(x)")     # assigns y
        calc["y"], len(calc), list(calc) # the variables, in the calculator's order
        del calc["x"]

    The mapping holds the variables only; constants (Pi, e, ans ...) are read through
    evaluate. `language` is "standard" (the default: the calculator's own language) or
    "extended" (unary signs, # comments and the library-only routines).
    """

    def __init__(self, variables=None, *, language="standard"):
        self._core = _ufuncs._Calculator()
        self._language = language
        code = _language_code(language)
        if self._core.set_language(code) != 0:
            raise ValueError(f"this build of the library has no {language!r} language")
        if variables is not None:
            self.update(variables)

    @property
    def language(self):
        return self._language

    def evaluate(self, text):
        """The value of text as a float; EvaluationError when the evaluator gives a status.
        A math error report during the evaluation is handled by sfcalc's error policy."""
        return self._evaluate(text, stacklevel=4)

    def _evaluate(self, text, stacklevel):
        # stacklevel: the caller's frame as seen from _errors._handle, two calls below.
        status, value, position, kind, reporter = self._core.evaluate(text)
        if status != 0:
            raise EvaluationError(status, _ufuncs.status_message(status), position)
        if kind != 0:
            # The report names the library routine that made it (the expression's function).
            _errors._handle(reporter, kind, reporter, stacklevel)
        return value

    def __getitem__(self, name):
        if not isinstance(name, str) or name not in self._core.names():
            raise KeyError(name)
        status, value = self._core.get(name)
        if status != 0:
            raise KeyError(name)
        return value

    def __setitem__(self, name, value):
        if not isinstance(name, str):
            raise TypeError(f"variable names are str, not {type(name).__name__}")
        status = self._core.set(name, float(value))
        if status != 0:
            raise _status_error(status)

    def __delitem__(self, name):
        if not isinstance(name, str) or name not in self._core.names():
            raise KeyError(name)
        status = self._core.delete(name)
        if status != 0:
            raise KeyError(name)

    def __iter__(self):
        return iter(self._core.names())

    def __len__(self):
        return len(self._core.names())

    def __repr__(self):
        return f"Calculator({dict(self)!r}, language={self._language!r})"


def evaluate(text, *, language="standard"):
    """The value of the expression text, in a calculator of its own (no variables kept
    between calls; use Calculator for that). Raises EvaluationError carrying the status code,
    its message and the error position; a math error report goes to sfcalc's error policy."""
    return Calculator(language=language)._evaluate(text, stacklevel=4)
