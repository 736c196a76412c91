"""Properties of every ufunc over arbitrary arrays (Hypothesis, derandomized and bounded).

For every routine of the manifest: operands of broadcastable shapes (zero-size and 0-d ones
included), of any dtype NumPy casts safely to the loop's (float16, float32, integers, bool), with
NaNs, infinities and extreme values, laid out contiguous, strided, reversed or transposed, give
bit for bit the values of the scalar calls element by element; the call reports (under "raise")
exactly when some element's scalar call does, with a kind one of them has; and out= aliasing an
input gives the same values as a fresh output.
"""

import numpy as np
import pytest
from hypothesis import HealthCheck, given, settings
from hypothesis import strategies as st
from hypothesis.extra import numpy as hnp

import sfcalc
from conftest import ROUTINES, bits

REAL_DTYPES = [np.float64, np.float32, np.float16, np.int32, np.int64, np.uint8, np.bool_]
ORDER_DTYPES = [np.int64, np.int32, np.int8, np.uint16, np.uint32, np.uint64, np.bool_]
PROPERTY_SETTINGS = settings(max_examples=60, derandomize=True, database=None, deadline=None,
                             suppress_health_check=[HealthCheck.too_slow,
                                                    HealthCheck.data_too_large])


@st.composite
def operand(draw, dtypes, shape):
    """An array of the shape, of one of the dtypes, in one of four memory layouts."""
    dtype = np.dtype(draw(st.sampled_from(dtypes)))
    elements = hnp.from_dtype(dtype)
    layout = draw(st.sampled_from(["contiguous", "strided", "reversed", "transposed"]))
    if layout == "strided" and shape:
        wide = draw(hnp.arrays(dtype, shape[:-1] + (2 * shape[-1],), elements=elements))
        return wide[..., ::2]
    if layout == "transposed":
        return draw(hnp.arrays(dtype, shape[::-1], elements=elements)).T
    array = draw(hnp.arrays(dtype, shape, elements=elements))
    return array[::-1] if layout == "reversed" and shape else array


@st.composite
def operands(draw, routine):
    shapes = draw(hnp.mutually_broadcastable_shapes(num_shapes=routine.arity, min_dims=0,
                                                     max_dims=3, min_side=0, max_side=4))
    return [draw(operand(ORDER_DTYPES if routine.signature == "D_ID" and i == 0 else REAL_DTYPES,
                         shape)) for i, shape in enumerate(shapes.input_shapes)]


def outputs_for(routine, shape):
    if routine.signature == "D_D_SIGN":
        return (np.full(shape, -7.0), np.full(shape, -7, dtype=np.int64))
    return (np.full(shape, -7.0),)


def call_raising(ufunc, args, out):
    """Calls under the "raise" policy into out; the kind of the report, or None."""
    with sfcalc.errstate("raise"):
        try:
            ufunc(*args, out=out)
        except sfcalc.SfcalcError as error:
            return error.kind
    return None


@pytest.mark.parametrize("routine", ROUTINES, ids=[r.py_name for r in ROUTINES])
@PROPERTY_SETTINGS
@given(data=st.data())
def test_arrays_give_the_scalar_calls_bits_and_reports(routine, data):
    ufunc = getattr(sfcalc, routine.py_name)
    args = data.draw(operands(routine))
    shape = np.broadcast_shapes(*(a.shape for a in args))
    out = outputs_for(routine, shape)
    kind = call_raising(ufunc, args, out)  # all values are written before it raises

    expected = outputs_for(routine, shape)
    kinds = set()
    for index in np.ndindex(shape):
        scalars = [a[index] for a in np.broadcast_arrays(*args)]
        element = (np.empty(()),) + ((np.empty((), dtype=np.int64),) if len(out) == 2 else ())
        element_kind = call_raising(ufunc, scalars, element)
        if element_kind is not None:
            kinds.add(element_kind)
        for whole, part in zip(expected, element):
            whole[index] = part
    assert bits(out[0]).tobytes() == bits(expected[0]).tobytes()
    if len(out) == 2:
        assert out[1].tolist() == expected[1].tolist()
    assert (kind is None) == (not kinds) and (kind is None or kind in kinds), (kind, kinds)

    # out= aliasing an input (a float64 one of the result's shape) gives the same values.
    alias = next((i for i, a in enumerate(args) if a.dtype == np.float64 and a.shape == shape),
                 None)
    if alias is not None:
        target = args[alias]
        aliased = (target,) + out[1:]
        with sfcalc.errstate("ignore"):
            ufunc(*args, out=aliased)
        assert bits(target).tobytes() == bits(expected[0]).tobytes()
