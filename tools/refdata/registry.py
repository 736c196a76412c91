"""Reference tables of the function table's adapter routines."""
from reflib import DEFINITIONS, LogUniform, Table, Uniform

TABLES = [
    Table("lorentzian_uniform", "Lorentzian(x) = 1/(x^2 + 1), x uniform on [-10, 10]",
          DEFINITIONS["Lorentzian"], [Uniform(-10, 10)], 500),
    Table("lorentzian_wide", "Lorentzian(x) = 1/(x^2 + 1), |x| log-uniform on [1e-10, 1e150]",
          DEFINITIONS["Lorentzian"], [LogUniform(1e-10, 1e150, signed=True)], 500,
          points=[0.0, 1.0, -1.0, 1e-200]),
]
