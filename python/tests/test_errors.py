"""The error policy: one warning per call by default; errstate ignores or raises for a block."""

import pickle
import threading
import warnings

import numpy as np
import pytest

import sfcalc
from conftest import bits

K = sfcalc.ErrorKind

# A call, its routine, and the kind of its first report. Log(-1) reports a domain error before
# Log(0)'s singularity; Beta reports through "lgam"-like inner routines under its own name.
CALLS = [
    ("direct", lambda: sfcalc.log(np.array([2.0, -1.0, 0.0])), "log", K.DOMAIN),
    ("scalar", lambda: sfcalc.log(0.0), "log", K.SINGULARITY),
    ("broadcast", lambda: sfcalc.csc(np.zeros((3, 1)) + np.zeros(4)), "csc", K.OVERFLOW),
    ("buffered cast", lambda: sfcalc.sqrt(np.linspace(1, -1, 30000, dtype=np.float32)), "sqrt",
     K.DOMAIN),
    ("integer order", lambda: sfcalc.kn(np.array([2**40]), 1.0), "kn", K.DOMAIN),
    ("two outputs", lambda: sfcalc.loggamma_sign(np.array([0.5, -2.0])), "loggamma_sign",
     K.SINGULARITY),
    ("outer", lambda: sfcalc.pow.outer([-1.0, 2.0], [0.5, 3.0]), "pow", K.DOMAIN),
    ("large outer", lambda: sfcalc.pow.outer(np.full(700, 2.0), np.linspace(-3000, 3000, 700)),
     "pow", K.OVERFLOW),
    ("at", lambda: sfcalc.log.at(np.array([1.0, -1.0, -2.0]), [1, 2]), "log", K.DOMAIN),
    ("reduce", lambda: sfcalc.pow.reduce(np.array([-8.0, 0.5, 2.0])), "pow", K.DOMAIN),
]
IDS = [c[0] for c in CALLS]


@pytest.mark.parametrize("label, call, routine, kind", CALLS, ids=IDS)
def test_warn_by_default_one_warning_naming_the_routine_and_the_kind(label, call, routine, kind):
    with warnings.catch_warnings(record=True) as caught:
        warnings.simplefilter("always")
        call()
    assert len(caught) == 1, [str(w.message) for w in caught]
    warning = caught[0]
    assert issubclass(warning.category, sfcalc.SfcalcWarning)
    assert issubclass(warning.category, RuntimeWarning)
    assert (warning.message.routine, warning.message.kind) == (routine, kind)
    assert str(warning.message).startswith(f"{routine}: {kind.describe()} error")
    assert warning.filename == __file__  # the warning points at the caller's line


@pytest.mark.parametrize("label, call, routine, kind", CALLS, ids=IDS)
def test_raise_carries_the_routine_and_the_kind(label, call, routine, kind):
    with pytest.raises(sfcalc.SfcalcError) as caught, sfcalc.errstate("raise"):
        call()
    assert isinstance(caught.value, ArithmeticError)
    assert (caught.value.routine, caught.value.kind) == (routine, kind)
    # It survives pickling, as a Dask worker's exception must to reach the client.
    again = pickle.loads(pickle.dumps(caught.value))
    assert (type(again), again.routine, again.kind, again.reporter, str(again)) == \
        (sfcalc.SfcalcError, routine, kind, caught.value.reporter, str(caught.value))


@pytest.mark.parametrize("label, call, routine, kind", CALLS, ids=IDS)
def test_ignore_is_silent(label, call, routine, kind):
    with warnings.catch_warnings(), sfcalc.errstate("ignore"):
        warnings.simplefilter("error")
        call()


def test_values_are_the_librarys_in_every_mode():
    x = np.array([4.0, -1.0, 0.0, np.inf, 9.0])
    with sfcalc.errstate("ignore"):
        expected = bits(sfcalc.log(x))
    for policy in ("ignore", "warn", "raise"):
        out = np.full(5, 123.0)
        with warnings.catch_warnings(), sfcalc.errstate(policy):
            warnings.simplefilter("ignore")
            try:
                sfcalc.log(x, out=out)
            except sfcalc.SfcalcError:
                assert policy == "raise"
        # The whole call ran before the policy acted: every element holds its value.
        assert bits(out).tolist() == expected.tolist(), policy


@pytest.mark.parametrize("call, routine, reporter, text", [
    (lambda: sfcalc.sin(np.inf), "sin", "Sin", "sin: domain error (reported by Sin)"),
    (lambda: sfcalc.log(-1.0), "log", "log", "log: domain error"),
])
def test_the_reporting_routine_is_named_beside_the_routine_called(call, routine, reporter, text):
    with pytest.raises(sfcalc.SfcalcError) as caught, sfcalc.errstate("raise"):
        call()
    assert (caught.value.routine, caught.value.reporter, str(caught.value)) == \
        (routine, reporter, text)


def test_a_call_without_report_is_silent_and_a_later_call_is_not_blamed():
    with warnings.catch_warnings(), sfcalc.errstate("raise"):
        warnings.simplefilter("error")
        sfcalc.jv(0.5, np.linspace(0, 5, 7))
        with pytest.raises(sfcalc.SfcalcError):
            sfcalc.log(-1.0)
        sfcalc.log(2.0)


def test_errstate_nests_restores_and_decorates():
    assert sfcalc.geterr() == "warn"
    with sfcalc.errstate("raise"):
        with sfcalc.errstate("ignore"):
            assert sfcalc.geterr() == "ignore"
            sfcalc.log(-1.0)
        assert sfcalc.geterr() == "raise"
    assert sfcalc.geterr() == "warn"

    @sfcalc.errstate("raise")
    def strict():
        return sfcalc.log(-1.0)

    with pytest.raises(sfcalc.SfcalcError):
        strict()
    with pytest.raises(ValueError):
        sfcalc.errstate("loud")


def test_seterr_sets_the_process_default_and_errstate_wins_over_it():
    old = sfcalc.seterr("raise")
    try:
        assert old == "warn"
        with pytest.raises(sfcalc.SfcalcError):
            sfcalc.log(-1.0)
        with sfcalc.errstate("ignore"):
            sfcalc.log(-1.0)
        # Another thread without a block of its own follows the default.
        failures = []

        def worker():
            try:
                sfcalc.log(-1.0)
            except sfcalc.SfcalcError as error:
                failures.append(error)

        thread = threading.Thread(target=worker)
        thread.start()
        thread.join()
        assert len(failures) == 1
    finally:
        sfcalc.seterr(old)


def test_an_errstate_block_is_per_thread():
    seen = {}
    inside, release = threading.Event(), threading.Event()

    def strict():
        with sfcalc.errstate("raise"):
            inside.set()
            release.wait(10)
            seen["strict"] = sfcalc.geterr()

    thread = threading.Thread(target=strict)
    thread.start()
    inside.wait(10)
    seen["main"] = sfcalc.geterr()
    release.set()
    thread.join()
    assert seen == {"strict": "raise", "main": "warn"}


def test_python_warning_filters_apply_to_the_warning():
    with warnings.catch_warnings():
        warnings.simplefilter("error", sfcalc.SfcalcWarning)
        with pytest.raises(sfcalc.SfcalcWarning):
            sfcalc.log(-1.0)
