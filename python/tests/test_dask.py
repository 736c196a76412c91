"""The ufuncs on Dask arrays, computed by a LocalCluster of worker processes on this machine."""

import logging
import os

import dask
import dask.array as da
import numpy as np
import pytest
from distributed import Client, LocalCluster

import sfcalc
from conftest import bits

pytestmark = pytest.mark.filterwarnings("ignore::DeprecationWarning:tornado")

TIMEOUT = 120  # seconds for any one step: the test never hangs


@pytest.fixture(scope="module")
def client():
    # Two worker processes of one thread each, on the loopback interface only, no dashboard.
    with LocalCluster(n_workers=2, threads_per_worker=1, processes=True, host="127.0.0.1",
                      dashboard_address=None, silence_logs=logging.ERROR) as cluster, \
            Client(cluster, timeout=TIMEOUT) as client:
        client.wait_for_workers(2, timeout=TIMEOUT)
        yield client


def test_a_dask_array_gives_numpys_bits_from_worker_processes(client):
    # 4 * 10^6 elements of cheap routines, made on the workers in 8 chunks.
    x = da.random.RandomState(2027).uniform(-30.0, 30.0, size=4_000_000, chunks=500_000)
    y = sfcalc.exp(x)                      # Dask's __array_ufunc__: a graph, nothing computed
    z = sfcalc.atan2(x, x[::-1] + 0.5)     # two operands, one of them reversed
    assert isinstance(y, da.Array) and isinstance(z, da.Array)
    pids = set(client.run(os.getpid).values())
    assert len(pids) == 2 and os.getpid() not in pids
    x_np, y_np, z_np = client.compute([x, y, z], sync=False)
    x_np, y_np, z_np = (f.result(timeout=TIMEOUT) for f in (x_np, y_np, z_np))
    assert bits(y_np).tobytes() == bits(sfcalc.exp(x_np)).tobytes()
    assert bits(z_np).tobytes() == bits(sfcalc.atan2(x_np, x_np[::-1] + 0.5)).tobytes()
    # An integer-order routine and the two outputs of the LogGamma sign form, through
    # apply_gufunc (Dask forwards a ufunc of two outputs only for NumPy's own).
    n = da.arange(8, chunks=4) % 5
    lg, sign = da.apply_gufunc(sfcalc.loggamma_sign, "()->(),()", x[:8] / 7,
                               output_dtypes=(float, int))
    got = dask.compute(sfcalc.kn(n, 1.5), lg, sign)
    with sfcalc.errstate("ignore"):
        assert bits(got[0]).tobytes() == bits(sfcalc.kn(np.arange(8) % 5, 1.5)).tobytes()
        want_lg, want_sign = sfcalc.loggamma_sign(x_np[:8] / 7)
    assert bits(got[1]).tobytes() == bits(want_lg).tobytes()
    assert got[2].tolist() == want_sign.tolist()


def test_the_workers_apply_their_own_policy(client):
    x = da.linspace(-1.0, 1.0, 10_001, chunks=2_000)
    # The client's errstate does not travel: the workers warn (on their side) and compute.
    with sfcalc.errstate("raise"):
        values = client.compute(sfcalc.log(x)).result(timeout=TIMEOUT)
    assert np.isnan(values[0])
    # Their default set to "raise": the task's SfcalcError comes back to the client.
    client.run(sfcalc.seterr, "raise")
    try:
        with pytest.raises(sfcalc.SfcalcError) as caught:
            client.compute(sfcalc.log(x)).result(timeout=TIMEOUT)
        assert (caught.value.routine, caught.value.kind) == ("log", sfcalc.ErrorKind.DOMAIN)
    finally:
        client.run(sfcalc.seterr, "warn")
