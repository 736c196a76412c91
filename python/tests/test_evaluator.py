"""sfcalc.evaluate and sfcalc.Calculator."""

import math
import warnings

import pytest

import sfcalc


@pytest.mark.parametrize("text, value", [
    ("Gamma(0.5)^2", math.pi),
    ("2^3^2", 64.0),
    ("(0-7) % 3", -1.0),
    ("2^-1", 0.5),
    ("Hyp2F1(1, 1, 2, 0.5)", 2 * math.log(2)),
    ("Infinity", 1.23e308),
])
def test_evaluate_returns_a_float(text, value):
    result = sfcalc.evaluate(text)
    assert type(result) is float
    assert result == pytest.approx(value, rel=1e-15)


# The status, its message and the error position, as the evaluator gives them.
@pytest.mark.parametrize("text, status, message, position", [
    ("2+*3", 1, "Syntax error", 2),
    ("-3", 1, "Syntax error", 0),
    ("(1+2", 2, "Unbalanced parenthesis", 3),
    ("1/0", 3, "Divide by zero", 2),
    ("zz+1", 4, "Unknown variable", 1),
    ("sin(1)", 6, "Unrecognized function", 2),
    ("Jv(1)", 7, "Wrong number of arguments", 4),
    ("Jv(1,)", 8, "Missing argument", 5),
    ("", 9, "Empty expression", -1),
    ("   ", 9, "Empty expression", 2),
])
def test_evaluate_raises_with_the_status_its_message_and_the_position(text, status, message,
                                                                     position):
    with pytest.raises(sfcalc.EvaluationError) as caught:
        sfcalc.evaluate(text)
    error = caught.value
    assert isinstance(error, ValueError)
    assert (error.status, error.message, error.position) == (status, message, position)


def test_a_math_report_goes_to_the_error_policy_with_the_value():
    with warnings.catch_warnings(record=True) as caught:
        warnings.simplefilter("always")
        assert sfcalc.evaluate("Csc(0)+1") == 1.7976931348623157e308
    assert [(w.category, w.message.routine, w.message.kind, w.filename) for w in caught] == \
        [(sfcalc.SfcalcWarning, "csc", sfcalc.ErrorKind.OVERFLOW, __file__)]
    with pytest.raises(sfcalc.SfcalcError) as raised, sfcalc.errstate("raise"):
        sfcalc.Calculator().evaluate("Log(0)")
    assert (raised.value.routine, raised.value.kind) == ("log", sfcalc.ErrorKind.SINGULARITY)


def test_evaluate_keeps_no_variables_between_calls():
    assert sfcalc.evaluate("x = 2") == 2.0
    with pytest.raises(sfcalc.EvaluationError) as caught:
        sfcalc.evaluate("x")
    assert caught.value.status == 4


def test_a_calculator_keeps_its_variables_as_a_mapping():
    calc = sfcalc.Calculator({"x": 2})
    assert calc["x"] == 2.0 and type(calc["x"]) is float
    assert calc.evaluate("x^10") == 1024.0
    root = sfcalc.sqrt(2.0)
    assert calc.evaluate("y = Sqrt(x)") == root
    calc["z"] = 0.25
    assert dict(calc) == {"x": 2.0, "y": root, "z": 0.25}
    assert list(calc) == ["x", "y", "z"] and len(calc) == 3 and "y" in calc
    assert calc.evaluate("z * 4") == 1.0
    del calc["x"]
    assert "x" not in calc and len(calc) == 2
    with pytest.raises(sfcalc.EvaluationError):
        calc.evaluate("x")
    calc.evaluate("y =")  # the language's own deletion
    assert dict(calc) == {"z": 0.25}
    for missing in ("x", "Pi", 3):  # a constant is no variable of the mapping
        with pytest.raises(KeyError):
            calc[missing]
        with pytest.raises(KeyError):
            del calc[missing]
    # Each calculator has variables of its own, and its own ans, the last result.
    other = sfcalc.Calculator()
    assert len(other) == 0
    calc.evaluate("5")
    other.evaluate("3")
    assert calc.evaluate("ans") == 5.0 and other.evaluate("ans") == 3.0


def test_a_calculator_refuses_a_fifty_first_variable():
    calc = sfcalc.Calculator({f"v{i}": i for i in range(50)})
    with pytest.raises(sfcalc.EvaluationError) as caught:
        calc["w"] = 1.0
    assert (caught.value.status, caught.value.message) == (5, "Maximum variables exceeded")
    with pytest.raises(sfcalc.EvaluationError) as caught:
        calc.evaluate("w = 1")
    assert caught.value.status == 5
    assert len(calc) == 50


@pytest.mark.parametrize("name", ["2x", "x y", "x+1", ""])
def test_a_name_the_language_cannot_hold_is_refused(name):
    with pytest.raises(ValueError):
        sfcalc.Calculator()[name] = 1.0


def test_the_extended_language_when_asked():
    # The default is the calculator's own language: no unary minus, no comment, no Pow.
    for text in ("-3", "2 # comment", "Pow(2, 10)"):
        with pytest.raises(sfcalc.EvaluationError):
            sfcalc.evaluate(text)
    assert sfcalc.evaluate("-3", language="extended") == -3.0
    assert sfcalc.evaluate("2 # comment", language="extended") == 2.0
    calc = sfcalc.Calculator(language="extended")
    assert calc.language == "extended"
    assert calc.evaluate("Pow(2, 10)") == 1024.0
    assert calc.evaluate("Cbrt(0-27)") == -3.0
    with pytest.raises(ValueError):
        sfcalc.Calculator(language="fortran")
