#include "core/wheel/known_designs.h"

#include <algorithm>
#include <array>
#include <bit>

namespace tombolix::wheel {

namespace {

// GF(2^bits) with the elements as polynomials over GF(2), reduced by `modulus` (which has bit `bits` set).
class BinaryField {
public:
    BinaryField(int bits, unsigned modulus) : size_(1 << bits), modulus_(modulus) {
        for (int a = 1; a < size_; ++a)
            for (int b = 1; b < size_; ++b)
                if (times(a, b) == 1) inverse_[static_cast<std::size_t>(a)] = b;
    }
    int size() const { return size_; }
    int plus(int a, int b) const { return a ^ b; }
    int minus(int a, int b) const { return a ^ b; }
    int times(int a, int b) const {
        unsigned product = 0;
        for (unsigned x = static_cast<unsigned>(a), y = static_cast<unsigned>(b); y != 0; y >>= 1) {
            if (y & 1) product ^= x;
            x <<= 1;
            if (x & static_cast<unsigned>(size_)) x ^= modulus_;
        }
        return static_cast<int>(product);
    }
    int inverse(int a) const { return inverse_[static_cast<std::size_t>(a)]; }

private:
    int size_;
    unsigned modulus_;
    std::array<int, 16> inverse_{};  // 0 has none
};

// On the line over a field of q elements a point is an element or ∞ (= q).
using Mobius = std::array<int, 4>;  // a, b, c, d of z ↦ (az + b)/(cz + d)

template <class Field>
int applyMobius(const Field& field, const Mobius& map, int z) {
    const int infinity = field.size();
    const auto [a, b, c, d] = map;
    if (z == infinity) return c == 0 ? infinity : field.times(a, field.inverse(c));
    const int denominator = field.plus(field.times(c, z), d);
    if (denominator == 0) return infinity;
    return field.times(field.plus(field.times(a, z), b), field.inverse(denominator));
}

struct Gf11 {
    int size() const { return 11; }
    int plus(int a, int b) const { return (a + b) % 11; }
    int minus(int a, int b) const { return (a - b + 11) % 11; }
    int times(int a, int b) const { return a * b % 11; }
    int inverse(int a) const {
        for (int b = 1; b < 11; ++b)
            if (a * b % 11 == 1) return b;
        return 0;
    }
};

// The distinct images of `base` (points 0…q, q = ∞) under the maps whose determinant ad − bc passes `keep`.
template <class Field, class Keep>
std::vector<LabelSet> orbit(const Field& field, const std::vector<int>& base, Keep keep) {
    std::vector<LabelSet> blocks;
    const int q = field.size();
    for (int a = 0; a < q; ++a)
        for (int b = 0; b < q; ++b)
            for (int c = 0; c < q; ++c)
                for (int d = 0; d < q; ++d) {
                    const int determinant = field.minus(field.times(a, d), field.times(b, c));
                    if (determinant == 0 || !keep(determinant)) continue;
                    LabelSet block = 0;
                    for (int z : base) block |= LabelSet{1} << applyMobius(field, Mobius{a, b, c, d}, z);
                    blocks.push_back(block);
                }
    std::sort(blocks.begin(), blocks.end());
    blocks.erase(std::unique(blocks.begin(), blocks.end()), blocks.end());
    return blocks;
}

}  // namespace

std::vector<LabelSet> inversivePlaneOfOrder4() {
    const BinaryField field(4, 0b10011);  // x^4 + x + 1
    // GF(4) inside GF(16): the elements with z^4 = z.
    std::vector<int> base{field.size()};
    for (int z = 0; z < field.size(); ++z)
        if (field.times(field.times(z, z), field.times(z, z)) == z) base.push_back(z);
    return orbit(field, base, [](int) { return true; });
}

std::vector<LabelSet> quadrupleSystemOn11() {
    const Gf11 field;
    std::vector<bool> square(11, false);
    for (int z = 1; z < 11; ++z) square[static_cast<std::size_t>(field.times(z, z))] = true;
    std::vector<int> base{field.size()};
    for (int z = 1; z < 11; ++z)
        if (square[static_cast<std::size_t>(z)]) base.push_back(z);
    const LabelSet infinity = LabelSet{1} << field.size();
    std::vector<LabelSet> derived;
    for (LabelSet block :
         orbit(field, base, [&](int determinant) { return square[static_cast<std::size_t>(determinant)]; }))
        if (block & infinity) derived.push_back(block & ~infinity);
    return derived;
}

std::vector<LabelSet> projectivePlaneOfOrder4() {
    const BinaryField field(2, 0b111);  // x^2 + x + 1
    // The points as vectors whose first nonzero coordinate is 1; the line of n holds the points p with n·p = 0.
    std::vector<std::array<int, 3>> points;
    for (int x = 0; x < 4; ++x)
        for (int y = 0; y < 4; ++y)
            for (int z = 0; z < 4; ++z) {
                const int first = x != 0 ? x : y != 0 ? y : z;
                if (first == 1) points.push_back({x, y, z});
            }
    std::vector<LabelSet> lines;
    for (const auto& normal : points) {
        LabelSet line = 0;
        for (std::size_t p = 0; p < points.size(); ++p) {
            int dot = 0;
            for (std::size_t i = 0; i < 3; ++i) dot ^= field.times(normal[i], points[p][i]);
            if (dot == 0) line |= LabelSet{1} << p;
        }
        lines.push_back(line);
    }
    return lines;
}

std::vector<LabelSet> knownDesignStart(int labels, Guarantee guarantee) {
    // Built once: the inversive plane takes all 65 536 maps.
    static const std::vector<LabelSet> byHits[] = {
        {}, {}, projectivePlaneOfOrder4(), inversivePlaneOfOrder4(), quadrupleSystemOn11()};
    static const int pointsByHits[] = {0, 0, 21, 17, 11};
    if (guarantee.hits < 2 || guarantee.hits > 4) return {};
    std::vector<LabelSet> design = byHits[guarantee.hits];
    const int points = pointsByHits[guarantee.hits];
    if (labels >= points) return design;
    const LabelSet kept = (LabelSet{1} << labels) - 1;
    for (LabelSet& block : design) {
        const int deleted = std::popcount(block & ~kept);
        block &= kept;
        for (int i = 0; i < deleted; ++i) block |= (block + 1) & ~block;  // the smallest label not in the block
    }
    std::sort(design.begin(), design.end());
    design.erase(std::unique(design.begin(), design.end()), design.end());
    return design;
}

}  // namespace tombolix::wheel
