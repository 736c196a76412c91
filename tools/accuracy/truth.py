"""True values for the accuracy report: each public routine's definition in mpmath, the scale E
its error is measured against, and the independent cross-checks where mpmath itself can be wrong.

reference(name, args) evaluates the definition at two working precisions, p1 = 106 + the bits of
the largest argument's magnitude (plus what the function needs beyond that) and p2 = p1 + 64, and
returns the value at p2 with the scale E, or the reason the point is dropped: the two precisions
disagree by more than 1/256 of a unit, the cross-check disagrees by more than 1/16 of a unit,
mpmath fails, or one evaluation takes more than TIME_LIMIT seconds.

The unit is 2^(floor(log2 E) - 52) (at least 2^-1074): one ULP of the true value where E = |t|.

The definitions, scales and cross-checks here are the only ones: the reference tables of the tests
(tools/refgen.py with tools/refdata/) and the table of awkward arguments (tools/extremes.py)
import them from this module, each at its own working precision.
"""
import functools
import math
import signal

import mpmath
from mpmath import mp

TIME_LIMIT = 10  # seconds per point
SCALE_DPS = 20  # precision of the scales E (a few digits suffice)


class Dropped(Exception):
    pass


class _Timeout(Exception):
    pass


def _alarm(signum, frame):
    raise _Timeout()


def _order(v):
    """The integer order of sfcalc's Jn, Yn and Kn entries: v + 0.5 truncated toward zero."""
    return int(math.trunc(float(v) + 0.5))


def _is_int(x):
    return x == math.floor(x)


# ---------------------------------------------------------------------------------------------
# Definitions, on mpf arguments at the working precision.

# The degree forms: x itself below 360, otherwise its exact remainder modulo 360 (a multiple of
# the spacing of doubles at x, at least 5e-14), then the half-turn forms of r / 180, exact at the
# multiples of 90 (sin(180) is 0, not a rounding of pi).
def _half_turns(x):
    return (x if abs(x) < 360 else mp.fmod(x, 360)) / 180


def _sindg(x):
    return mp.sinpi(_half_turns(x))


def _cosdg(x):
    return mp.cospi(_half_turns(x))


def _tandg(x):
    t = _half_turns(x)
    return mp.sinpi(t) / mp.cospi(t)


HANKEL_MIN = 1e8  # J0, J1, Y0, Y1 from Hankel's expansion above this argument


def _hankel(v, x):
    """(J_v(x), Y_v(x)) for x >= HANKEL_MIN and small |v| from Hankel's asymptotic expansion
    (DLMF 10.17.3-4), summed until the terms fall below the working precision; mpmath's bessely
    takes seconds per point at such arguments."""
    mu = 4 * v * v
    eps = mp.mpf(2) ** (-mp.prec - 8)
    p, q = mp.mpf(0), mp.mpf(0)
    term = mp.mpf(1)
    k = 0
    while True:
        if k % 2 == 0:
            p += term if k % 4 == 0 else -term
        else:
            q += term if k % 4 == 1 else -term
        k += 1
        nxt = term * (mu - (2 * k - 1) ** 2) / (k * 8 * x)
        if abs(nxt) < eps or k > 400:
            break
        if abs(nxt) > abs(term):
            raise Dropped("Hankel's expansion diverges before reaching the precision")
        term = nxt
    w = x - (v / 2 + mp.mpf(1) / 4) * mp.pi
    c = mp.sqrt(2 / (mp.pi * x))
    return c * (p * mp.cos(w) - q * mp.sin(w)), c * (p * mp.sin(w) + q * mp.cos(w))


def _bessel01(kind, v):
    def f(x):
        if abs(x) >= HANKEL_MIN:
            j, y = _hankel(v, abs(x))
            if kind == "J":
                return j if x > 0 or v == 0 else -j
            return y
        return mp.besselj(v, x) if kind == "J" else mp.bessely(v, x)
    return f


def _ellpe(m1):
    """E(1 - m1) from the arithmetic-geometric mean (DLMF 19.8.6), with b0 = sqrt(m1) and
    c0^2 = 1 - m1 exact, so that no rounding of 1 - m1 enters."""
    if m1 == 0:
        return mp.mpf(1)
    a, b = mp.mpf(1), mp.sqrt(m1)
    s = mp.fsub(1, m1, exact=True) / 2  # 2^-1 c0^2
    power = mp.mpf(1)
    # Once c is a few units of the working precision the rest of the sum is below it (c squares
    # on each pass); a and b may then alternate by one unit, so this is the stop, not c = 0.
    eps = mp.mpf(2) ** (-mp.prec + 4)
    for _ in range(100):
        c = (a - b) / 2
        a, b = (a + b) / 2, mp.sqrt(a * b)
        s += power * c * c
        power *= 2
        if abs(c) <= eps * a:
            break
    else:
        raise Dropped("Ellpe: the arithmetic-geometric mean did not converge")
    return mp.pi / (2 * a) * (1 - s)


def _ndtri(y):
    """The x with Phi(x) = y: Newton's method on the logarithm of the nearer tail."""
    if y == mp.mpf(1) / 2:
        return mp.mpf(0)
    lower = y < mp.mpf(1) / 2
    tail = y if lower else mp.fsub(1, y, exact=True)
    log_tail = mp.log(tail)
    t = -mp.sqrt(-2 * log_tail) if tail < mp.mpf("0.3") else mp.mpf(0)
    for _ in range(200):
        c = mp.ncdf(t)
        step = (mp.log(c) - log_tail) * c / mp.npdf(t)
        t -= step
        if abs(step) <= abs(t) * mp.mpf(2) ** (-mp.prec + 8) or step == 0:
            break
    else:
        raise Dropped("InvNormDist: Newton's method did not converge")
    return t if lower else -t


def _pow(x, y):
    if x < 0:
        if not _is_int(float(y)):
            raise Dropped("negative base, non-integer exponent")
        v = mp.power(-x, y)
        return -v if int(y) % 2 else v
    return mp.power(x, y)


def _cbrt(x):
    return mp.cbrt(x) if x >= 0 else -mp.cbrt(-x)


def _ellpk(m1):
    if m1 == 0:
        raise Dropped("Ellpk(0) is infinite")
    return mp.pi / (2 * mp.agm(1, mp.sqrt(m1)))


def _loggamma(x):
    return mp.re(mp.loggamma(x))


def _beta(a, b):
    return mp.beta(a, b)


def _kv_integral(v, x):
    # K_v(x) = int_0^inf e^(-x cosh t) cosh(v t) dt, split around the peak sinh t = v/x and cut
    # where the integrand has fallen below e^-3000 of its peak.
    ts = mp.asinh(v / x)
    c = x * mp.cosh(ts) - v * ts
    top = ts + 1
    while float(-x * mp.cosh(top) + v * top + c) > -3000:
        top = top + 1 + top / 4
    w = 1 / mp.sqrt(mp.sqrt(v * v + x * x))
    points = {mp.mpf(0), top}
    points.update(ts + k * w for k in (-20, -8, -3, 0, 3, 8, 20, 60) if 0 < ts + k * w < top)
    f = lambda t: mp.exp(-x * mp.cosh(t) + v * t + c) * (1 + mp.exp(-2 * v * t)) / 2
    return mp.quad(f, sorted(points)) * mp.exp(-c)


def _besselk(v, x):
    # mpmath's besselk goes wrong without notice at large non-integer orders against x (1858.7
    # for K_343.70(233.81) = 1.25e-6 at 140 bits, the same at 300): from order 20, for x below
    # the order squared, the integral instead.
    v = abs(v)
    if x <= 0:
        raise Dropped("x <= 0")
    if v < 20 or x > v * v:
        return mp.besselk(v, x)
    return _kv_integral(v, x)


def _iv_scaled(v, x):
    a = abs(x)
    if v < 0 and not _is_int(float(v)):
        if x < 0:
            raise Dropped("complex value")
        i = mp.besseli(-v, a) + 2 / mp.pi * mp.sinpi(-v) * _besselk(-v, a)
    else:
        i = mp.besseli(abs(v), a) * (-1 if x < 0 and int(v) % 2 else 1)
    return i * mp.exp(-a)


def _airy(which):
    f = mp.airyai if which < 2 else mp.airybi
    return lambda x: f(x, derivative=which % 2)


DEFINITIONS = {
    "Sin": mp.sin, "Cos": mp.cos, "Tan": mp.tan,
    "Sec": lambda x: 1 / mp.cos(x), "Csc": lambda x: 1 / mp.sin(x), "Cot": lambda x: 1 / mp.tan(x),
    "SinDG": _sindg, "CosDG": _cosdg, "TanDG": _tandg,
    "ASin": mp.asin, "ACos": mp.acos, "ATan": mp.atan, "ATan2": mp.atan2,
    "Sinh": mp.sinh, "Cosh": mp.cosh, "Tanh": mp.tanh,
    "ASinh": mp.asinh, "ACosh": mp.acosh, "ATanh": mp.atanh,
    "Exp": mp.exp, "Log": mp.log, "Log10": mp.log10, "Sqrt": mp.sqrt, "Cbrt": _cbrt, "Pow": _pow,
    "Floor": mp.floor, "Ceil": mp.ceil, "Abs": abs,
    "Lorentzian": lambda x: 1 / (x * x + 1),
    "Gamma": mp.gamma, "LogGamma": _loggamma, "Beta": _beta, "Psi": mp.digamma,
    "Erf": mp.erf, "Erfc": mp.erfc, "NormDist": mp.ncdf, "InvNormDist": _ndtri,
    "Q": lambda x: mp.erfc(x / mp.sqrt(2)) / 2,
    "J0": _bessel01("J", 0), "J1": _bessel01("J", 1), "Y0": _bessel01("Y", 0), "Y1": _bessel01("Y", 1),
    "Jn": lambda n, x: mp.besselj(_order(n), x), "Yn": lambda n, x: mp.bessely(_order(n), x),
    "Jv": mp.besselj, "Yv": mp.bessely,
    "I0": lambda x: mp.besseli(0, x), "I1": lambda x: mp.besseli(1, x), "Iv": mp.besseli,
    "K0": lambda x: mp.besselk(0, x), "K1": lambda x: mp.besselk(1, x),
    "Kn": lambda n, x: mp.besselk(_order(n), x),
    "Kv": _besselk, "KvScaled": lambda v, x: _besselk(v, x) * mp.exp(x),
    "LogKv": lambda v, x: mp.log(_besselk(v, x)), "IvScaled": _iv_scaled,
    "AiryAi": _airy(0), "AiryAiPrime": _airy(1), "AiryBi": _airy(2), "AiryBiPrime": _airy(3),
    "Struve": mp.struveh,
    "HyperGeo": mp.hyp1f1, "Hyp2F1": mp.hyp2f1,
    "Ellpk": _ellpk, "Ellpe": _ellpe, "Ellik": mp.ellipf, "Ellie": mp.ellipe,
    "Si": mp.si, "Ci": lambda x: mp.ci(abs(x)), "Shi": mp.shi, "Chi": lambda x: mp.chi(abs(x)),
}

# Functions that need more working precision than the arguments' magnitude asks for, as bits as a
# function of the arguments (doubles).
def _extra_bits(name, args):
    if name in ("Pow",):
        # x^y: the relative error of the result is |y| times that of x; |y ln x| up to 745.
        return 16
    if name in ("Ellik", "Ellie") and args[1] > 1:
        # Near the edge of the real range 1 - m sin^2 phi cancels to as little as 2^-60.
        return 64
    if name in ("HyperGeo", "Hyp2F1"):
        # Large parameters: terms far larger than the sum.
        return 64
    return 0


# ---------------------------------------------------------------------------------------------
# Independent cross-checks, at the second precision.

def _gamma_sign(x):
    if x > 0:
        return 1
    return -1 if int(mp.floor(x)) % 2 else 1


def _beta_check(a, b):
    """Beta from log-gamma differences and the signs of the gammas."""
    s = _gamma_sign(a) * _gamma_sign(b) * _gamma_sign(a + b)
    return s * mp.exp(_loggamma(a) + _loggamma(b) - _loggamma(a + b))


def _hypergeo_check(a, b, x):
    """Kummer's transformation: M(a, b, x) = e^x M(b - a, b, -x)."""
    return mp.exp(x) * mp.hyp1f1(b - a, b, -x)


def _hyp2f1_check(a, b, c, x):
    """Pfaff's transformation: 2F1(a, b; c; x) = (1 - x)^-a 2F1(a, c - b; c; x / (x - 1))."""
    if x == 1:
        # Gauss's sum.
        return mp.gamma(c) * mp.gamma(c - a - b) / (mp.gamma(c - a) * mp.gamma(c - b))
    return mp.power(1 - x, -a) * mp.hyp2f1(a, c - b, c, x / (x - 1))


CROSS_CHECKS = {"Beta": _beta_check, "HyperGeo": _hypergeo_check, "Hyp2F1": _hyp2f1_check}


# ---------------------------------------------------------------------------------------------
# Scales E >= |t|, at SCALE_DPS digits.

def _bessel_modulus(v, x):
    x = abs(x)
    if x >= HANKEL_MIN and abs(v) <= 1:
        j, y = _hankel(v, x)
    else:
        j, y = mp.besselj(v, x), mp.bessely(v, x)
    return mp.sqrt(j ** 2 + y ** 2)


def _oscillating_bessel(order_of):
    def scale(args, t):
        v = order_of(args)
        x = args[-1]
        if abs(x) > abs(v) and x != 0:
            return max(abs(t), _bessel_modulus(v, x))
        return abs(t)
    return scale


def _struve_scale(args, t):
    v, x = args
    if abs(x) > abs(v) and x != 0:
        return max(abs(t), _bessel_modulus(v, x) / 2)
    return abs(t)


def _iv_scale(args, t):
    v, x = args
    if v < 0 and not _is_int(float(v)) and x > 0:
        w = -v
        return max(abs(t), mp.besseli(w, x) + 2 / mp.pi * abs(mp.sinpi(v)) * mp.besselk(w, x))
    return abs(t)


def _iv_scaled_scale(args, t):
    v, x = args
    if v < 0 and not _is_int(float(v)) and x > 0:
        w = -v
        i = mp.besseli(w, x) + 2 / mp.pi * abs(mp.sinpi(v)) * _besselk(w, x)
        return max(abs(t), i * mp.exp(-x))
    return abs(t)


def _logkv_scale(args, t):
    v, x = args
    k = _besselk(v, x)
    return max(abs(t), x * (_besselk(v - 1, x) + _besselk(v + 1, x)) / (2 * k))


def _airy_scale(which):
    def scale(args, t):
        x = args[0]
        if x >= 0:
            return abs(t)
        d = which % 2
        return mp.sqrt(mp.airyai(x, derivative=d) ** 2 + mp.airybi(x, derivative=d) ** 2)
    return scale


def _circular_scale(limit):
    def scale(args, t):
        return max(abs(t), 1) if abs(args[0]) >= limit else abs(t)
    return scale


def _derivative_scale(x_times_derivative):
    def scale(args, t):
        return max(abs(t), abs(x_times_derivative(*args)))
    return scale


def _trigamma(x):
    """psi'(x); by the reflection psi'(x) + psi'(1 - x) = pi^2 / sin^2(pi x) for x < 0 (mpmath's
    polygamma is very slow at large negative arguments)."""
    if x < 0:
        return (mp.pi / mp.sinpi(x)) ** 2 - mp.polygamma(1, 1 - x)
    return mp.polygamma(1, x)


def _beta_scale(args, t):
    a, b = args
    if a >= 0 and b >= 0:
        return abs(t)
    h = mp.mpf(2) ** -30
    da = (mp.beta(a * (1 + h), b) - mp.beta(a * (1 - h), b)) / (2 * h)
    db = (mp.beta(a, b * (1 + h)) - mp.beta(a, b * (1 - h))) / (2 * h)
    return max(abs(t), abs(da), abs(db))


SCALES = {
    "J0": _oscillating_bessel(lambda a: 0), "Y0": _oscillating_bessel(lambda a: 0),
    "J1": _oscillating_bessel(lambda a: 1), "Y1": _oscillating_bessel(lambda a: 1),
    "Jn": _oscillating_bessel(lambda a: _order(a[0])), "Yn": _oscillating_bessel(lambda a: _order(a[0])),
    "Jv": _oscillating_bessel(lambda a: a[0]), "Yv": _oscillating_bessel(lambda a: a[0]),
    "Struve": _struve_scale, "Iv": _iv_scale,
    "IvScaled": _iv_scaled_scale, "LogKv": _logkv_scale,
    "AiryAi": _airy_scale(0), "AiryBi": _airy_scale(2),
    "AiryAiPrime": _airy_scale(1), "AiryBiPrime": _airy_scale(3),
    "Sin": _circular_scale(1), "Cos": _circular_scale(1), "Tan": _circular_scale(1),
    "Sec": _circular_scale(1), "Csc": _circular_scale(1), "Cot": _circular_scale(1),
    "SinDG": _circular_scale(90), "CosDG": _circular_scale(90), "TanDG": _circular_scale(90),
    "LogGamma": _derivative_scale(lambda x: x * mp.digamma(x)),
    "Psi": _derivative_scale(lambda x: x * _trigamma(x)),
    "Ci": _derivative_scale(lambda x: mp.cos(x)),
    "Chi": _derivative_scale(lambda x: mp.cosh(x)),
    "HyperGeo": _derivative_scale(lambda a, b, x: x * a / b * mp.hyp1f1(a + 1, b + 1, x)),
    "Hyp2F1": _derivative_scale(
        lambda a, b, c, x: x * a * b / c * mp.hyp2f1(a + 1, b + 1, c + 1, x) if x != 1 else 0),
    "Beta": _beta_scale,
}

# One line per scale for the report.
SCALE_TABLE = [
    ("J0, J1, Y0, Y1, Jn, Yn, Jv, Yv", "sqrt(J_v(|x|)^2 + Y_v(|x|)^2) where |x| > |v|; |t| elsewhere"),
    ("Struve", "max(|H_v|, M_v/2), M_v the Bessel modulus above, where |x| > |v|; |t| elsewhere"),
    ("Iv", "I_|v| + (2/pi)|sin(pi v)| K_|v| at negative non-integer v; |t| elsewhere"),
    ("IvScaled", "e^-|x| (I_|v| + (2/pi)|sin(pi v)| K_|v|) at negative non-integer v; |t| elsewhere"),
    ("LogKv", "max(|t|, |x K_v'(x) / K_v(x)|), the derivative in x"),
    ("AiryAi, AiryBi", "sqrt(Ai^2 + Bi^2) for x < 0; |t| elsewhere"),
    ("AiryAiPrime, AiryBiPrime", "sqrt(Ai'^2 + Bi'^2) for x < 0; |t| elsewhere"),
    ("Sin, Cos, Tan, Sec, Csc, Cot", "max(|t|, 1) where |x| >= 1 (the zeros k pi/2); |t| below"),
    ("SinDG, CosDG, TanDG", "max(|t|, 1) where |x| >= 90 (the zeros k 90); |t| below"),
    ("LogGamma", "max(|t|, |x psi(x)|)"),
    ("Psi", "max(|t|, |x psi'(x)|)"),
    ("Ci", "max(|t|, |cos x|) (x Ci'(x) = cos x)"),
    ("Chi", "max(|t|, cosh x) (x Chi'(x) = cosh x)"),
    ("HyperGeo", "max(|t|, |x (a/b) 1F1(a+1; b+1; x)|), the derivative in x"),
    ("Hyp2F1", "max(|t|, |x (ab/c) 2F1(a+1, b+1; c+1; x)|), the derivative in x"),
    ("Beta", "max(|t|, |a dB/da|, |b dB/db|) where a or b is negative; |t| elsewhere"),
    ("every other function", "|t|"),
]


# ---------------------------------------------------------------------------------------------

def _sources(obj, seen):
    """The source of obj and, transitively, of the module's functions it names or closes over."""
    import inspect
    import types
    out = []
    stack = [obj]
    while stack:
        o = stack.pop()
        if not isinstance(o, types.FunctionType) or id(o) in seen:
            continue
        seen.add(id(o))
        try:
            out.append(inspect.getsource(o))
        except (OSError, TypeError):
            out.append(o.__code__.co_code.hex())
        codes = [o.__code__] + [c for c in o.__code__.co_consts if isinstance(c, types.CodeType)]
        for code in codes:
            for name in code.co_names:
                v = globals().get(name)
                if isinstance(v, types.FunctionType):
                    stack.append(v)
        for cell in o.__closure__ or ():
            try:
                stack.append(cell.cell_contents)
            except ValueError:
                pass
    return out


@functools.lru_cache(maxsize=None)
def digest(name):
    """A hash of everything that decides the references of one function: the shared machinery,
    its definition, scale and cross-check (with the helpers they call), mpmath's version."""
    import hashlib
    seen = set()
    parts = [mpmath.__version__, mpmath.libmp.BACKEND, repr((TIME_LIMIT, SCALE_DPS, HANKEL_MIN))]
    for obj in (reference, precision, unit, _evaluate, _nearest, _extra_bits,
                DEFINITIONS[name], SCALES.get(name), CROSS_CHECKS.get(name)):
        parts += _sources(obj, seen)
    return hashlib.sha256("\n".join(parts).encode()).hexdigest()


def unit(e):
    """2^(floor(log2 e) - 52), at least 2^-1074, for an mpf e >= 0."""
    if e == 0 or not mp.isfinite(e):
        return mp.mpf(2) ** -1074
    _, exponent = mp.frexp(e)  # e = m 2^exponent, 0.5 <= m < 1
    return mp.mpf(2) ** max(exponent - 1 - 52, -1074)


def precision(name, args):
    top = max([abs(a) for a in args] + [1.0])
    bits = 0 if top <= 1 or math.isinf(top) else math.ceil(math.log2(top))
    return 106 + bits + _extra_bits(name, args)


def _evaluate(f, args, prec):
    with mp.workprec(prec):
        v = f(*[mp.mpf(a) for a in args])
        if isinstance(v, mpmath.mpc):
            if abs(v.imag) > abs(v.real) * mp.mpf(2) ** (-prec // 2) and v.imag != 0:
                raise Dropped("complex value")
            v = v.real
        return +mp.mpf(v)


def reference(name, args):
    """(status, k, th, tl, t, note): status 'ok' or 'dropped'; the unit is 2^k, and th + tl (a pair
    of doubles) is the true value at p2 in that unit, so that the error of a result c is
    |c 2^-k - th - tl|; t is the double nearest the true value (+-inf beyond the range)."""
    f = DEFINITIONS[name]
    p1 = precision(name, args)
    p2 = p1 + 64
    old = signal.signal(signal.SIGALRM, _alarm)
    signal.alarm(TIME_LIMIT)
    try:
        v1 = _evaluate(f, args, p1)
        v2 = _evaluate(f, args, p2)
        with mp.workprec(p2):
            if not mp.isfinite(v2):
                return ("dropped", 0, 0.0, 0.0, 0.0, "infinite")
        with mp.workdps(SCALE_DPS):
            scale_of = SCALES.get(name)
            e = scale_of([mp.mpf(a) for a in args], +v2) if scale_of else abs(+v2)
            e = max(mp.mpf(e), abs(+v2))
        with mp.workprec(p2):
            u = unit(e)
            if abs(v1 - v2) > u / 256:
                return ("dropped", 0, 0.0, 0.0, 0.0,
                        "precisions %d and %d bits disagree by %.3g units" % (p1, p2, float(abs(v1 - v2) / u)))
            check = CROSS_CHECKS.get(name)
            if check:
                c = check(*[mp.mpf(a) for a in args])
                if isinstance(c, mpmath.mpc):
                    c = c.real
                if abs(c - v2) > u / 16:
                    return ("dropped", 0, 0.0, 0.0, 0.0,
                            "cross-check disagrees by %.3g units" % float(abs(c - v2) / u))
            _, k = mp.frexp(u)
            k -= 1  # u = 2^k
            scaled = mp.ldexp(v2, -k)
            th = float(scaled)
            tl = float(scaled - th)
            return ("ok", k, th, tl, _nearest(v2), "")
    except Dropped as d:
        return ("dropped", 0, 0.0, 0.0, 0.0, str(d))
    except _Timeout:
        return ("dropped", 0, 0.0, 0.0, 0.0, "mpmath took more than %d s" % TIME_LIMIT)
    except (ZeroDivisionError, ValueError, mpmath.libmp.NoConvergence) as error:
        return ("dropped", 0, 0.0, 0.0, 0.0, "mpmath: %s" % (str(error).splitlines() or [type(error).__name__])[0][:80])
    finally:
        signal.alarm(0)
        signal.signal(signal.SIGALRM, old)


def _nearest(v):
    """The double nearest v (ties to even), inf beyond the range."""
    with mp.workprec(53):
        r = +v  # mpmath rounds to nearest at the working precision
        if abs(r) > mp.mpf(1.7976931348623157e308):
            return math.copysign(math.inf, float(mp.sign(v)))
        return float(r)

# ---------------------------------------------------------------------------------------------
# For the accuracy report: the routines whose references are slow (their chunks go first), how
# the references are made, and the peers' conventions (the calls are in harness/peers.h).

SLOW_REFERENCES = {"Jv", "Yv", "Jn", "Yn", "Struve", "HyperGeo", "Hyp2F1", "Iv", "Kn"}

REFERENCE_NOTE = (
    "p1 = 106 + ⌈log2 max|argument|⌉ bits (+16 for Pow, +64 for 1F1 and 2F1) "
    "and checked at p1 + 64 bits; a point where the two differ by more than 1/256 unit, or where the "
    "independent cross-check (Beta: log-gamma differences; HyperGeo: Kummer's transformation; Hyp2F1: "
    "Pfaff's transformation, Gauss's sum at x = 1) differs by more than 1/16 unit, is dropped and counted "
    "in the segment's \"dropped\" column. Points whose true value overflows are left out and counted. "
    "Definitions that are not a single mpmath call: Ellpk and Ellpe from the arithmetic-geometric mean of 1 "
    "and sqrt(m1) (so that 1 − m1 is never rounded), InvNormDist by Newton's method on the logarithm of the "
    "nearer tail, the degree forms from the exact remainder modulo 360 in half turns, and J0, J1, Y0, Y1 "
    "above 1e8 from Hankel's expansion (mpmath's bessely takes seconds per point there); see "
    "tools/accuracy/truth.py.")

PEER_CONVENTIONS = [
    "Ellpk(m1) = K(1 − m1), Ellpe(m1) = E(1 − m1) take the complementary parameter; GSL "
    "(gsl_sf_ellint_Kcomp/Ecomp), Boost (ellint_1/ellint_2(k)) and libstdc++ (comp_ellint_1/2) take the modulus, "
    "called with k = sqrt(1 − m1) rounded to double: none has a complementary entry point, so that rounding "
    "is part of what its user gets near m1 = 0.",
    "Ellik(phi, m) = F(phi | m), Ellie(phi, m) = E(phi | m) take the parameter m; GSL gsl_sf_ellint_F/E(phi, k), "
    "Boost and libstdc++ ellint_1/ellint_2(k, phi) (modulus first) get k = sqrt(m); m < 0 has no real modulus, "
    "so the peers give NaN there.",
    "HyperGeo(a, b, x) = 1F1(a; b; x) (Kummer's M, not regularised): GSL gsl_sf_hyperg_1F1, Boost "
    "hypergeometric_1F1, libstdc++ __gnu_cxx::conf_hyperg, all with the same normalisation.",
    "Hyp2F1(a, b, c, x): GSL gsl_sf_hyperg_2F1 and libstdc++ __gnu_cxx::hyperg; Boost 1.74 has 2F1 only "
    "through hypergeometric_pFq({a, b}, {c}, x).",
    "Jn, Yn, Kn(order, x): the order is rounded as sfcalc's table rounds it (add 0.5, truncate toward zero) "
    "and passed as an int (libm jn/yn, GSL gsl_sf_bessel_Jn/Yn/Kn, Boost) or a double (libstdc++).",
    "Jv, Yv, Iv: GSL gsl_sf_bessel_Jnu/Ynu/Inu, Boost cyl_bessel_j/cyl_neumann/cyl_bessel_i, libstdc++ "
    "std::cyl_bessel_j/cyl_neumann/cyl_bessel_i (which refuse negative orders and arguments: NaN).",
    "Ci(x), Chi(x) are Ci(|x|), Chi(|x|) in sfcalc; GSL gsl_sf_Ci/Chi get |x|. LogGamma is ln|Γ(x)|, as libm "
    "lgamma, GSL gsl_sf_lngamma and Boost lgamma.",
    "NormDist, Q, InvNormDist: GSL gsl_cdf_ugaussian_P/Q/Pinv, Boost cdf / cdf(complement) / quantile of "
    "normal_distribution<double>.",
    "Sec, Csc, Cot: libm 1/cos, 1/sin, 1/tan. ASinh, ACosh, ATanh: libm, GSL gsl_asinh/acosh/atanh, Boost. "
    "Sin, Cos, Exp, Log: libm and GSL gsl_sf_sin/cos/exp/log.",
    "No peer has Struve, SinDG, CosDG, TanDG or Lorentzian; Pow and Cbrt are measured too (libm pow, cbrt; "
    "Boost cbrt).",
]


# ---------------------------------------------------------------------------------------------
# The table of awkward arguments (tools/extremes.py): each routine's definition with its poles
# and the points without a real value made explicit (NoRealValue), the limits IEEE 754 fixes at
# infinite or signed-zero arguments, and the scale kind of each row. Working precision is the
# caller's.

class NoRealValue(Exception):
    pass


class Untrusted(Exception):
    pass


def awkward_is_int(x):
    return x == mp.floor(x)


def awkward_pow(x, y):
    if x == 0:
        if y > 0:
            return mp.mpf(0)
        if y == 0:
            return mp.mpf(1)
        raise NoRealValue
    if x < 0 and not awkward_is_int(y):
        raise NoRealValue
    return DEFINITIONS["Pow"](x, y)


def awkward_log_gamma(x):
    if x <= 0 and awkward_is_int(x):
        raise NoRealValue
    return DEFINITIONS["LogGamma"](x)


def awkward_beta(a, b):
    for v in (a, b, a + b):
        if v <= 0 and awkward_is_int(v):
            if not ((a <= 0 and awkward_is_int(a)) or (b <= 0 and awkward_is_int(b))):
                return mp.mpf(0)  # 1/Gamma(a + b) at its pole, the others finite
            raise NoRealValue
    return DEFINITIONS["Beta"](a, b)


def awkward_inv_norm_dist(y):
    if not 0 < y < 1:
        raise NoRealValue
    return DEFINITIONS["InvNormDist"](y)


def awkward_bessel_y(v, x):
    if x == 0 and v < 0 and v - mp.floor(v) == 0.5:
        return mp.mpf(0)  # Y_(-k-1/2) = (-1)^k J_(k+1/2), which vanishes at 0
    if x <= 0:
        raise NoRealValue
    return mp.bessely(v, x)


def awkward_bessel_k(v, x):
    if x <= 0:
        raise NoRealValue
    return mp.besselk(v, x)


def awkward_bessel_j(v, x):
    if x == 0 and v < 0 and not awkward_is_int(v):
        raise NoRealValue
    return mp.besselj(v, x)


def awkward_bessel_i(v, x):
    return mp.besseli(v, x)


def awkward_struve(v, x):
    return mp.struveh(v, x)


def awkward_hyp2f1(a, b, c, x):
    # Beyond 1 only a terminating series is real; mpmath's complex value says which.
    return mp.hyp2f1(a, b, c, x)


def awkward_ellpk(m1):
    if m1 <= 0:
        raise NoRealValue  # K(1) is infinite
    return DEFINITIONS["Ellpk"](m1)  # 0 at m1 = +inf, the limit


def awkward_ellpe(m1):
    if m1 < 0 or mp.isinf(m1):
        raise NoRealValue  # E(-inf) is infinite
    return DEFINITIONS["Ellpe"](m1)


def awkward_ellik(phi, m):
    return DEFINITIONS["Ellik"](phi, m)


def awkward_ellie(phi, m):
    return DEFINITIONS["Ellie"](phi, m)


def awkward_ci(x):
    if x == 0:
        raise NoRealValue
    return DEFINITIONS["Ci"](x)


def awkward_chi(x):
    if x == 0:
        raise NoRealValue
    return DEFINITIONS["Chi"](x)


# name: (truth, scale kind), in the order of the table's rows; the shapes of the arguments come from the
# manifest. Scale kinds: value |t|, amplitude max(|t|, 1), modulus0/modulus1/modulus the Bessel
# modulus of order 0, 1 or the first argument, struve max(|t|, M/2), iv the scale of I_v at negative
# orders, derivative max(|t|, |x f'(x)|) in the last argument, derivatives in every argument.
AWKWARD_TRUTHS = {
    "Sin": (mp.sin, "amplitude"), "Cos": (mp.cos, "amplitude"),
    "Tan": (mp.tan, "amplitude"), "Sec": (mp.sec, "amplitude"),
    "Csc": (mp.csc, "amplitude"), "Cot": (mp.cot, "amplitude"),
    "SinDG": (DEFINITIONS["SinDG"], "amplitude"),
    "CosDG": (DEFINITIONS["CosDG"], "amplitude"),
    "TanDG": (DEFINITIONS["TanDG"], "amplitude"),
    "ASin": (mp.asin, "value"), "ACos": (mp.acos, "value"),
    "ATan": (mp.atan, "value"), "ATan2": (mp.atan2, "value"),
    "Sinh": (mp.sinh, "value"), "Cosh": (mp.cosh, "value"),
    "Tanh": (mp.tanh, "value"), "ASinh": (mp.asinh, "value"),
    "ACosh": (mp.acosh, "value"), "ATanh": (mp.atanh, "value"),
    "Exp": (mp.exp, "value"), "Log": (mp.log, "value"),
    "Log10": (mp.log10, "value"), "Sqrt": (mp.sqrt, "value"),
    "Cbrt": (DEFINITIONS["Cbrt"], "value"), "Pow": (awkward_pow, "value"),
    "Floor": (mp.floor, "value"), "Ceil": (mp.ceil, "value"),
    "Abs": (abs, "value"), "Lorentzian": (DEFINITIONS["Lorentzian"], "value"),
    "Gamma": (mp.gamma, "value"), "LogGamma": (awkward_log_gamma, "derivative"),
    "Beta": (awkward_beta, "derivatives"), "Psi": (mp.digamma, "derivative"),
    "Erf": (mp.erf, "value"), "Erfc": (mp.erfc, "value"),
    "NormDist": (mp.ncdf, "value"), "InvNormDist": (awkward_inv_norm_dist, "value"),
    "Q": (DEFINITIONS["Q"], "value"),
    "J0": (lambda x: mp.besselj(0, x), "modulus0"),
    "J1": (lambda x: mp.besselj(1, x), "modulus1"),
    "Y0": (lambda x: awkward_bessel_y(0, x), "modulus0"),
    "Y1": (lambda x: awkward_bessel_y(1, x), "modulus1"),
    "Jn": (awkward_bessel_j, "modulus"), "Yn": (awkward_bessel_y, "modulus"),
    "Jv": (awkward_bessel_j, "modulus"), "Yv": (awkward_bessel_y, "modulus"),
    "I0": (lambda x: mp.besseli(0, x), "value"),
    "I1": (lambda x: mp.besseli(1, x), "value"),
    "Iv": (awkward_bessel_i, "iv"),
    "K0": (lambda x: awkward_bessel_k(0, x), "value"),
    "K1": (lambda x: awkward_bessel_k(1, x), "value"),
    "Kn": (awkward_bessel_k, "value"), "Struve": (awkward_struve, "struve"),
    "HyperGeo": (mp.hyp1f1, "derivative"), "Hyp2F1": (awkward_hyp2f1, "derivative"),
    "Ellpk": (awkward_ellpk, "value"), "Ellpe": (awkward_ellpe, "value"),
    "Ellik": (awkward_ellik, "value"), "Ellie": (awkward_ellie, "value"),
    "Si": (mp.si, "value"), "Ci": (awkward_ci, "derivative"),
    "Shi": (mp.shi, "value"), "Chi": (awkward_chi, "value"),
}


def awkward_atan2_limit(y, x):
    """The IEEE 754 value of atan2 where a zero's sign or an infinity decides it, else None."""
    pi = mp.pi
    sy = -1 if math.copysign(1, y) < 0 else 1
    if y == 0:
        return sy * (0 * pi if math.copysign(1, x) > 0 else pi)
    if math.isinf(y):
        if math.isinf(x):
            return sy * (pi / 4 if x > 0 else 3 * pi / 4)
        return sy * pi / 2
    if x == 0:
        return sy * pi / 2
    if math.isinf(x):
        return sy * (0 * pi if x > 0 else pi)
    return None


def awkward_pow_limit(x, y):
    """The IEEE 754 limit of pow at infinite arguments (a pole gives none: None is returned and
    the regular rule decides), else None."""
    odd = math.isfinite(y) and y == math.floor(y) and math.fmod(y, 2) != 0
    if y == 0 or x == 1:
        return mp.mpf(1)
    if math.isinf(y):
        if x == -1:
            return mp.mpf(1)
        if (abs(x) < 1) == (y < 0):
            return mp.inf
        return mp.mpf(0)
    if math.isinf(x):
        if x > 0:
            return mp.inf if y > 0 else mp.mpf(0)
        if y > 0:
            return -mp.inf if odd else mp.inf
        return mp.mpf(0)
    return None


def awkward_growing_limit(odd):
    """I0 and I1 at an infinite argument: +inf, and for the odd I1 the sign of x."""
    def limit(x):
        if not math.isinf(x):
            return None
        return -mp.inf if odd and x < 0 else mp.inf
    return limit


def awkward_infinite_order_limit(value):
    """An infinite order, counted as an even integer, at a finite argument: J and I vanish
    there, Y tends to -infinity."""
    def limit(v, x):
        if math.isinf(v) and math.isfinite(x) and (value is not None or x > 0):
            return mp.mpf(0) if value == 0 else -mp.inf
        return None
    return limit


def awkward_parameter_limit(position):
    """2F1 and 1F1 with the denominator parameter (c, or b) infinite and the others finite: 1.
    Any other infinite parameter: no trusted value."""
    def limit(*args):
        if all(math.isfinite(a) for a in args):
            return None
        if math.isinf(args[position]) and all(math.isfinite(a) for i, a in enumerate(args)
                                              if i != position):
            return mp.mpf(1)
        raise Untrusted
    return limit


AWKWARD_LIMITS = {"ATan2": awkward_atan2_limit, "Pow": awkward_pow_limit, "I0": awkward_growing_limit(False),
               "Hyp2F1": awkward_parameter_limit(2), "HyperGeo": awkward_parameter_limit(1),
               "I1": awkward_growing_limit(True), "Jv": awkward_infinite_order_limit(0),
               "Iv": awkward_infinite_order_limit(0), "Yv": awkward_infinite_order_limit(None)}
AWKWARD_COMPLEMENTED = {"Ellpk", "Ellpe", "InvNormDist", "Hyp2F1"}
