/*
 * Measures whether the palette's colours can be told apart, in normal vision and in three
 * simulated colour vision deficiencies. A colour is turned from sRGB into linear light, passed
 * through a vision matrix and converted to Lab, where DeltaE gives the distance between two
 * colours. Contrast against the background takes a shorter path, from linear light straight to
 * luminance. The tests also check the palette's own rules on count, names, opacity and ids out of
 * range.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>
#include <set>
#include <stdexcept>

#include "content/Palette.h"

namespace {

using Matrix = std::array<std::array<double, 3>, 3>;
// CIE Lab coordinates, with lightness L running from 0 for black to 100 for white. A grey has a
// and b at about 0.
struct Lab {
  double L, a, b;
};

// Dichromat simulation in linear RGB (Machado, Oliveira and Fernandes 2009, severity 1).
const Matrix kNormal{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
// Each row of these matrices sums to 1 within rounding, so greys pass through unchanged and only
// hues shift. A mistyped coefficient would usually break that sum.
const Matrix kProtan{{{0.152286, 1.052583, -0.204868},
                      {0.114503, 0.786281, 0.099216},
                      {-0.003882, -0.048116, 1.051998}}};
const Matrix kDeutan{{{0.367322, 0.860646, -0.227968},
                      {0.280085, 0.672501, 0.047413},
                      {-0.011820, 0.042940, 0.968881}}};
const Matrix kTritan{{{1.255528, -0.076749, -0.178779},
                      {-0.078411, 0.930809, 0.147602},
                      {0.004733, 0.691367, 0.303900}}};

// Undoes the sRGB transfer curve for a channel from 0 to 1; 0.5 becomes about 0.214. Both the
// matrices and the luminance weights need linear values.
double Linear(float c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); }

std::array<double, 3> LinearRgb(engine::Color c) { return {Linear(c.r), Linear(c.g), Linear(c.b)}; }

Lab ToLab(engine::Color color, const Matrix& vision) {
  const auto in = LinearRgb(color);
  std::array<double, 3> rgb{};
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) rgb[i] += vision[i][j] * in[j];
    // The matrices have negative coefficients and some above 1, so a result can leave the
    // displayable range: pure red under kTritan gives 1.2555 in the first channel.
    rgb[i] = std::clamp(rgb[i], 0.0, 1.0);
  }
  // The divisors are the row sums for white, so white gives x = y = z = 1 and ends up at L 100
  // with a and b at 0.
  const double x = (0.4124564 * rgb[0] + 0.3575761 * rgb[1] + 0.1804375 * rgb[2]) / 0.95047;
  const double y = 0.2126729 * rgb[0] + 0.7151522 * rgb[1] + 0.0721750 * rgb[2];
  const double z = (0.0193339 * rgb[0] + 0.1191920 * rgb[1] + 0.9503041 * rgb[2]) / 1.08883;
  // The straight piece replaces the cube root near zero, where its slope grows without bound. At t
  // = 0 it gives 16/116, which makes the L of black exactly 0.
  const auto f = [](double t) {
    return t > 216.0 / 24389 ? std::cbrt(t) : (24389.0 / 27 * t + 16) / 116;
  };
  return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

double Degrees(double radians) { return radians * 180 / std::numbers::pi; }
double Radians(double degrees) { return degrees * std::numbers::pi / 180; }

// CIEDE2000 colour difference.
double DeltaE(Lab p, Lab q) {
  // Colours of low chroma get their a axis stretched by up to half, and the stretch fades as the
  // mean chroma grows. The constant 25^7 keeps the division defined for two greys.
  const double c_mean = (std::hypot(p.a, p.b) + std::hypot(q.a, q.b)) / 2;
  const double c7 = std::pow(c_mean, 7);
  const double g = 0.5 * (1 - std::sqrt(c7 / (c7 + std::pow(25.0, 7))));
  const double a1 = (1 + g) * p.a, a2 = (1 + g) * q.a;
  const double c1 = std::hypot(a1, p.b), c2 = std::hypot(a2, q.b);
  // Moves the hue from atan2's range of -180 to 180 into 0 to 360, which the averaging below
  // relies on.
  const auto hue = [](double b, double a) {
    const double h = Degrees(std::atan2(b, a));
    return h < 0 ? h + 360 : h;
  };
  const double h1 = hue(p.b, a1), h2 = hue(q.b, a2);
  // Takes the shorter way round the hue circle: from 350 to 10 the raw -340 becomes 20. If either
  // colour is grey its hue means nothing and the difference stays 0.
  double dh = 0;
  if (c1 * c2 != 0) {
    dh = h2 - h1;
    if (dh > 180) dh -= 360;
    if (dh < -180) dh += 360;
  }
  const double d_big_h = 2 * std::sqrt(c1 * c2) * std::sin(Radians(dh / 2));
  const double l_mean = (p.L + q.L) / 2, cp_mean = (c1 + c2) / 2;
  // The mean must lie on the shorter arc as well: 350 and 10 average to 0, not 180, and 300 and 40
  // to 350. With an exact grey, whose hue is 0, the plain sum is already the other colour's hue.
  double h_mean = h1 + h2;
  if (c1 * c2 != 0) {
    if (std::abs(h1 - h2) <= 180)
      h_mean = (h1 + h2) / 2;
    else if (h1 + h2 < 360)
      h_mean = (h1 + h2 + 360) / 2;
    else
      h_mean = (h1 + h2 - 360) / 2;
  }
  const double t = 1 - 0.17 * std::cos(Radians(h_mean - 30)) +
                   0.24 * std::cos(Radians(2 * h_mean)) + 0.32 * std::cos(Radians(3 * h_mean + 6)) -
                   0.20 * std::cos(Radians(4 * h_mean - 63));
  // Peaks at hue 275, among the blues, and dies away quickly on both sides, so the chroma and hue
  // cross term r_t matters only there.
  const double d_theta = 30 * std::exp(-std::pow((h_mean - 275) / 25, 2));
  const double cp7 = std::pow(cp_mean, 7);
  const double r_c = 2 * std::sqrt(cp7 / (cp7 + std::pow(25.0, 7)));
  const double s_l =
      1 + 0.015 * std::pow(l_mean - 50, 2) / std::sqrt(20 + std::pow(l_mean - 50, 2));
  const double s_c = 1 + 0.045 * cp_mean, s_h = 1 + 0.015 * cp_mean * t;
  const double r_t = -std::sin(Radians(2 * d_theta)) * r_c;
  const double dl = (q.L - p.L) / s_l, dc = (c2 - c1) / s_c, dhh = d_big_h / s_h;
  return std::sqrt(dl * dl + dc * dc + dhh * dhh + r_t * dc * dhh);
}

double Luminance(engine::Color c) {
  const auto rgb = LinearRgb(c);
  return 0.2126 * rgb[0] + 0.7152 * rgb[1] + 0.0722 * rgb[2];
}

// The lighter colour goes on top, so argument order does not matter and the result runs from 1 to
// 21. Adding 0.05 keeps black from causing a division by zero.
double Contrast(engine::Color a, engine::Color b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

}  // namespace

TEST(Palette, HasTwelveOrMoreNamedOpaqueColours) {
  ASSERT_GE(Palette::Count(), 12);
  ASSERT_EQ(Palette::Colors().size(), static_cast<std::size_t>(Palette::Count()));
  std::set<std::string_view> names;
  for (int id = 0; id < Palette::Count(); ++id) {
    EXPECT_EQ(Palette::ColorOf(id), Palette::Colors()[id]);
    EXPECT_EQ(Palette::ColorOf(id).a, 1.0f);
    EXPECT_FALSE(Palette::NameOf(id).empty());
    names.insert(Palette::NameOf(id));
  }
  // A set drops duplicates, so a repeated name leaves it smaller than the palette.
  EXPECT_EQ(names.size(), static_cast<std::size_t>(Palette::Count())) << "names repeat";
  // The first id past the end and a negative one must throw rather than read outside the table.
  EXPECT_THROW(Palette::ColorOf(Palette::Count()), std::out_of_range);
  EXPECT_THROW(Palette::NameOf(-1), std::out_of_range);
}

TEST(Palette, ColoursStayApartForCommonColourVisionDeficienciesAndOnTheBackground) {
  struct Vision {
    const char* name;
    const Matrix& matrix;
  };
  const Vision visions[] = {{"normal", kNormal},
                            {"protanopia", kProtan},
                            {"deuteranopia", kDeutan},
                            {"tritanopia", kTritan}};
  // Our palette reaches 13; 12 leaves room to retouch a colour and still stays far above
  // the 2 or so at which two patches start to look alike.
  constexpr double kMinDifference = 12;
  for (const Vision& vision : visions) {
    for (int i = 0; i < Palette::Count(); ++i) {
      // Starting at i + 1 takes each pair once and never compares a colour with itself; twelve
      // colours make 66 pairs per kind of vision.
      for (int j = i + 1; j < Palette::Count(); ++j) {
        EXPECT_GE(DeltaE(ToLab(Palette::ColorOf(i), vision.matrix),
                         ToLab(Palette::ColorOf(j), vision.matrix)),
                  kMinDifference)
            << Palette::NameOf(i) << " and " << Palette::NameOf(j) << " under " << vision.name;
      }
    }
  }
  for (int id = 0; id < Palette::Count(); ++id) {
    EXPECT_GE(Contrast(Palette::ColorOf(id), Palette::BackgroundTop()), 3.0) << Palette::NameOf(id);
    EXPECT_GE(Contrast(Palette::ColorOf(id), Palette::BackgroundBottom()), 3.0)
        << Palette::NameOf(id);
  }
}
