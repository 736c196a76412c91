"""The ufuncs: every manifest routine, bit for bit with the C++ call; NumPy's machinery."""

import ast
import concurrent.futures
import importlib.util
import pathlib
import warnings

import numpy as np
import pytest
import sfcalc
from conftest import ROUTINES, bits, reference_calls

# Arguments that reach the specials, the signs, the small and huge ends and the usual ranges.
SPECIAL = [-np.inf, -1e300, -710.5, -100.0, -20.5, -3.0, -2.5, -1.0, -0.75, -0.5, -1e-10, -0.0,
           0.0, 1e-310, 1e-10, 0.1, 0.5, 0.75, 1.0, 1.5, 2.0, 2.5, 3.0, 7.25, 20.5, 100.0,
           710.5, 1e300, np.inf, np.nan]
ORDERS = [-1000, -50, -3, -1, 0, 1, 2, 5, 30, 200, 1000]
# Per arity: the special values each argument runs over (the grid is their product) and the
# count of random points, log-uniform in magnitude with both signs, added to the grid.
GRID = {1: (SPECIAL, 400), 2: (SPECIAL[::2], 300), 3: (SPECIAL[::3], 200),
        4: ([-3.0, -0.5, 0.0, 0.25, 0.5, 1.0, 2.5, np.nan], 200)}


def sample(routine, rng):
    """Arguments for one routine: a grid of special values and random points, as columns."""
    specials, random_count = GRID[routine.arity]
    columns = [np.array(c) for c in np.meshgrid(*[specials] * routine.arity, indexing="ij")]
    columns = [c.ravel() for c in columns]
    for i in range(routine.arity):
        magnitude = 10.0 ** rng.uniform(-3, 3, random_count)
        columns[i] = np.concatenate([columns[i], magnitude * rng.choice([-1.0, 1.0], random_count)])
    if routine.signature == "D_ID":
        columns[0] = np.resize(np.array(ORDERS), columns[0].size).astype(np.int64)
    return columns


def kind_of_each_call(ufunc, columns):
    """The report kind of each element, from one call per element under the "raise" policy."""
    kinds = []
    with sfcalc.errstate("raise"):
        for args in zip(*columns):
            try:
                ufunc(*args)
                kinds.append(0)
            except sfcalc.SfcalcError as error:
                kinds.append(int(error.kind))
    return kinds


def test_every_manifest_routine_is_a_ufunc_under_its_name():
    assert list(sfcalc.UFUNC_NAMES) == [r.py_name for r in ROUTINES]
    for r in ROUTINES:
        ufunc = getattr(sfcalc, r.py_name)
        assert isinstance(ufunc, np.ufunc), r.py_name
        assert ufunc.__name__ == r.py_name
        assert (ufunc.nin, ufunc.nout) == (r.arity, 2 if r.signature == "D_D_SIGN" else 1)
        # help() suffices: the argument names and meanings, the domain, failures and accuracy.
        doc = " ".join(ufunc.__doc__.split())
        assert f"{r.py_name}({', '.join(name for name, _ in r.args[:r.arity])})" in doc
        for text in (r.meaning[1:], r.domain, r.failures, r.accuracy,
                     *(meaning for _, meaning in r.args)):
            assert " ".join(text.split()) in doc, (r.py_name, text)


def test_every_routine_equals_the_cpp_call_bit_for_bit_with_its_report():
    rng = np.random.default_rng(20270104)
    for r in ROUTINES:
        ufunc = getattr(sfcalc, r.py_name)
        columns = sample(r, rng)
        expected = reference_calls([(r.py_name, args) for args in zip(*columns)])
        with sfcalc.errstate("ignore"):
            got = ufunc(*columns)
        values = got[0] if r.signature == "D_D_SIGN" else got
        want = np.array([value for value, _, _ in expected])
        mismatch = np.flatnonzero(bits(values) != bits(want))
        assert mismatch.size == 0, (r.py_name, [c[mismatch[0]] for c in columns])
        if r.signature == "D_D_SIGN":
            assert got[1].dtype == np.int64
            assert got[1].tolist() == [sign for _, _, sign in expected], r.py_name
        assert kind_of_each_call(ufunc, columns) == [kind for _, kind, _ in expected], r.py_name


@pytest.mark.parametrize("ufunc, args, expected", [
    (sfcalc.jv, (0.5, 1.0), float(sfcalc.jv(np.array([0.5]), np.array([1.0]))[0])),
    (sfcalc.kn, (2, 1.0), float(sfcalc.kn(np.array([2]), np.array([1.0]))[0])),
    (sfcalc.sqrt, (4,), 2.0),
    (sfcalc.hyp2f1, (1, 1, 2, 0.0), 1.0),
])
def test_scalar_arguments_give_a_float64_scalar(ufunc, args, expected):
    value = ufunc(*args)
    assert type(value) is np.float64 and isinstance(value, float)
    assert value == expected


def test_broadcasting_out_and_where():
    v = np.array([0.0, 0.5, 1.0, 2.5])[:, None]
    x = np.linspace(0.25, 8.0, 5)
    table = sfcalc.jv(v, x)
    assert table.shape == (4, 5)
    for i in range(4):
        for j in range(5):
            assert bits(table[i, j]) == bits(sfcalc.jv(v[i, 0], x[j]))
    out = np.full((4, 5), -7.0)
    assert sfcalc.jv(v, x, out=out) is out
    assert bits(out).tolist() == bits(table).tolist()
    mask = x > 4.0
    kept = np.full((4, 5), -7.0)
    sfcalc.jv(v, x, out=kept, where=mask)
    assert (kept[:, ~mask] == -7.0).all()
    assert bits(kept[:, mask]).tolist() == bits(table[:, mask]).tolist()
    # Two outputs, each to its own out array; and the ufunc methods.
    lg, sign = np.empty(3), np.empty(3, dtype=np.int64)
    sfcalc.loggamma_sign([-0.5, 0.5, -1.5], out=(lg, sign))
    assert sign.tolist() == [-1, 1, 1]
    assert bits(lg).tolist() == bits(sfcalc.loggamma([-0.5, 0.5, -1.5])).tolist()
    assert bits(sfcalc.atan2.outer([1.0, -1.0], [2.0, 3.0])).tolist() == \
        bits(sfcalc.atan2([[1.0], [-1.0]], [2.0, 3.0])).tolist()


@pytest.mark.parametrize("ufunc, args", [
    (sfcalc.kn, (2.0, 1.0)),                    # a float order, as numpy.left_shift(1.5, 2)
    (sfcalc.jn, (np.array([1.5]), 1.0)),
    (sfcalc.yn, (np.array([2], dtype=np.float32), 1.0)),
    (sfcalc.jv, (1j, 1.0)),                     # complex: no loop
    (sfcalc.sin, (np.array(["1"]),)),
])
def test_casting_refusals(ufunc, args):
    with pytest.raises(TypeError):
        ufunc(*args)


@pytest.mark.parametrize("dtype", [np.int8, np.uint8, np.int16, np.uint16, np.int32, np.uint32,
                                   np.int64, np.uint64, np.bool_])
def test_integer_orders_of_every_width_reach_the_order_loop(dtype):
    orders = np.array([0, 1], dtype=dtype)
    assert bits(sfcalc.jn(orders, 2.0)).tolist() == bits(sfcalc.jn(np.array([0, 1]), 2.0)).tolist()


@pytest.mark.parametrize("orders", [np.array([2**31, 1]), np.array([-2**31 - 1, 1]),
                                    np.array([2**40, 1]), np.array([2**63, 1], dtype=np.uint64)])
def test_an_order_beyond_32_bits_gives_nan_with_the_domain_report(orders):
    for ufunc in (sfcalc.jn, sfcalc.yn, sfcalc.kn):
        with pytest.raises(sfcalc.SfcalcError) as caught, sfcalc.errstate("raise"):
            ufunc(orders, 2.0)
        assert (caught.value.routine, caught.value.kind) == \
            (ufunc.__name__, sfcalc.ErrorKind.DOMAIN)
        with sfcalc.errstate("ignore"):
            values = ufunc(orders, 2.0)
        assert np.isnan(values[0]) and bits(values[1]) == bits(ufunc(1, 2.0))
    # The edges of the range are orders like any other.
    with sfcalc.errstate("ignore"):
        assert not np.isnan(sfcalc.kn(np.array([2**31 - 1, -2**31]), 1e300)).any()


def test_float32_and_integer_inputs_are_cast_as_numpy_casts_them():
    x32 = np.linspace(-3, 3, 20001, dtype=np.float32)  # beyond one buffer of NumPy's casting
    y = sfcalc.erf(x32)
    assert y.dtype == np.float64
    assert bits(y).tolist() == bits(sfcalc.erf(x32.astype(np.float64))).tolist()
    assert bits(sfcalc.ellik(np.arange(3), 0.5)).tolist() == \
        bits(sfcalc.ellik(np.arange(3.0), 0.5)).tolist()


def test_threads_give_the_same_values():
    rng = np.random.default_rng(7)
    v = rng.uniform(0, 30, 200_000)
    x = rng.uniform(0, 60, 200_000)
    expected = bits(sfcalc.jv(v, x))
    chunks = np.array_split(np.arange(v.size), 16)
    with concurrent.futures.ThreadPoolExecutor(max_workers=8) as pool:
        parts = list(pool.map(lambda idx: sfcalc.jv(v[idx], x[idx]), chunks))
        whole = list(pool.map(lambda _: sfcalc.jv(v, x), range(4)))
    assert bits(np.concatenate(parts)).tolist() == expected.tolist()
    for result in whole:
        assert (bits(result) == expected).all()


def test_no_other_special_function_package_is_installed():
    # No other library's special functions may be installed or called; SciPy would come with
    # Debian's pandas, which Dask recommends.
    assert importlib.util.find_spec("scipy") is None
    with pytest.raises(ImportError):
        import scipy  # noqa: F401


def test_the_typing_stub_types_every_ufunc_with_its_argument_names():
    stub = pathlib.Path(sfcalc.__file__).with_name("__init__.pyi")
    tree = ast.parse(stub.read_text())
    annotated = {node.target.id for node in tree.body if isinstance(node, ast.AnnAssign)}
    assert set(sfcalc.UFUNC_NAMES) <= annotated
    assert set(sfcalc.__all__) <= annotated | {node.name for node in tree.body
                                              if isinstance(node, (ast.ClassDef, ast.FunctionDef))}
    classes = {node.name: node for node in tree.body if isinstance(node, ast.ClassDef)}
    for r in ROUTINES:
        call = classes[f"_{r.py_name}_ufunc"].body[-1]
        assert [a.arg for a in call.args.posonlyargs[1:] or call.args.args[1:]][:r.arity] == \
            [name for name, _ in r.args[:r.arity]], r.py_name


def test_numpy_errstate_sees_no_flag_of_the_library_arithmetic():
    # Csc(0) overflows on purpose and Log(-1) makes its NaN: the library's reports say so, and
    # NumPy's own checks stay quiet even when told to raise.
    with np.errstate(all="raise"), sfcalc.errstate("ignore"), warnings.catch_warnings():
        warnings.simplefilter("error")
        sfcalc.csc(np.zeros(3))
        sfcalc.log(-np.ones(3))
        sfcalc.exp(np.array([1000.0, -1000.0]))
