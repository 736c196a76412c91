// Kernels shared by the incomplete elliptic integrals of the first and second kind.
#pragma once

namespace sf {

// The number q of quarter periods to remove from the amplitude phi: Floor(phi / (pi/2)) rounded up
// to even, so that phi - q pi/2 lies in [-pi/2, pi/2). Removing q quarter periods removes q/2
// half periods of the integrand, each worth 2K (or 2E). Returns false, with q untouched, when the
// count does not fit an int (|phi| above about 3.4e9, an infinity or a NaN).
bool EllipticQuarterPeriods(double phi, int* q);

// Descending Landen (arithmetic-geometric mean) iteration on the amplitude phi in [0, pi/2]
// with t = tan(phi), for the parameter m. Returns F(phi | m) = (atan(t_N) + h_N pi) / (2^N a_N),
// where phi_N = atan(t_N) + h_N pi is the last amplitude and a_N the mean. When sigma is not null it receives
// sum c_n sin(phi_n), the extra term of E(phi | m) = (E/K) F(phi | m) + sigma.
double EllipticAmplitudeAgm(double phi, double t, double m, double* sigma);

// Carlson's symmetric integrals R_F(x, y, z) = (1/2) int_0^inf dt / sqrt((t+x)(t+y)(t+z)) and
// R_D(x, y, z) = (3/2) int_0^inf dt / ((t+z) sqrt((t+x)(t+y)(t+z))), for x, y, z >= 0 with at
// most one of them 0 (z > 0 for R_D); a few ulp. CarlsonRFRD gives both at once.
double CarlsonRF(double x, double y, double z);
double CarlsonRD(double x, double y, double z);
void CarlsonRFRD(double x, double y, double z, double* rf, double* rd);

// F(phi | m) and E(phi | m) for finite m < 0 or m > 1, with the reports "ellik" and "ellie":
// the domain error and NAN_VALUE for m > 1 beyond |phi| = asin(1/sqrt(m)), where the integral is
// not real; the total loss and NAN_VALUE for m < 0 where the half periods cannot be counted.
double EllikBeyondUnit(double phi, double m);
double EllieBeyondUnit(double phi, double m);

}  // namespace sf
