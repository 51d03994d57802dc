/*
 * Soaks the game in random input and watches that nobody leaves the world. Each frame a Monkey
 * injects one kind of input through InputSystem, the world advances by a fixed step, and
 * misplaced() checks the player and Vettra. The run stops at the first bad position and prints the
 * seed and frame needed to find it again.
 */
#include "app/Monkey.h"

#include <cmath>
#include <iostream>
#include <random>
#include <vector>

#include "platform/core/World.h"
#include "platform/input/InputSystem.h"

namespace vt {

namespace {

// Far outside the fence, above the loft, below the kill plane: no one gets here
// in play.
constexpr float kWorldHalfWidth = 500;
constexpr float kWorldTop = 200;
constexpr float kWorldBottom = -60;

// The limits themselves count as outside: a height of -60 fails, -59.9 passes. The finite checks
// also refuse NaN and infinite coordinates.
bool insideWorld(Vec3 p) {
    return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z) && std::abs(p.x) < kWorldHalfWidth &&
           std::abs(p.z) < kWorldHalfWidth && p.y > kWorldBottom && p.y < kWorldTop;
}

// Every choice draws from the one seeded generator, so adding, removing or reordering a draw
// changes all that follows for a given seed.
class Monkey {
public:
    Monkey(World& world, InputSystem& input, std::uint64_t seed) : world_(world), input_(input), rng_(seed) {}

    void act() {
        // A screen size of zero is raised to 1, so that point() has a real range to draw from.
        const float w = float(std::max(world_.screen.width, 1)), h = float(std::max(world_.screen.height, 1));
        // One roll of 0 to 99 picks the kind of input, and each bound is the running total:
        // touches take 30 in 100, sticks, axes and pad buttons 15 each, keys 13, mouse buttons 8
        // and acceleration the last 4.
        const int what = pick(100);
        if (what < 30) {
            // Fingers: a few at once, dragged about, lifted after a while.
            if (fingers_.size() < 3 && chance(0.3)) fingers_.push_back(input_.beginTouch(point(w, h)));
            // Erasing moves the next finger into place i, so i advances only when a finger is
            // kept. With a 15 in 100 chance to lift, a finger lasts about 7 touch turns, or some
            // 22 frames.
            for (std::size_t i = 0; i < fingers_.size();) {
                if (chance(0.15)) {
                    chance(0.1) ? input_.cancelTouch(fingers_[i]) : input_.endTouch(fingers_[i]);
                    fingers_.erase(fingers_.begin() + long(i));
                } else {
                    input_.moveTouch(fingers_[i], point(w, h));
                    ++i;
                }
            }
        } else if (what < 45) {
            input_.setPadSticks({unit(), unit()}, {unit(), unit()});
        } else if (what < 60) {
            const auto names = InputSystem::axisNames();
            // An override is set to exactly zero in 3 of 10 cases, which a random value would
            // hardly ever hit.
            input_.setAxisOverride(names[std::size_t(pick(int(names.size())))], chance(0.3) ? 0.0f : unit());
        } else if (what < 75) {
            input_.injectPadButton(PadButton(pick(int(PadButton::Count))), chance(0.5));
        } else if (what < 88) {
            // Any key but the one that lets the mouse go (harmless, but it would
            // make the soak depend on a window).
            const Key k = Key(1 + pick(int(Key::Count) - 1));
            if (k != Key::Escape) input_.injectKey(k, chance(0.5));
        } else if (what < 96) {
            const Vec2 p = point(w, h);
            input_.injectMouseButton(MouseButton(pick(int(MouseButton::Count))), chance(0.5), p);
        } else {
            input_.setAcceleration({unit(), unit(), unit()});
        }
    }

private:
    // Both ends of the distribution are included, hence n - 1; n must be at least 1.
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
    bool chance(double p) { return std::bernoulli_distribution(p)(rng_); }
    float unit() { return std::uniform_real_distribution<float>(-1, 1)(rng_); }
    Vec2 point(float w, float h) {
        return {std::uniform_real_distribution<float>(0, w)(rng_), std::uniform_real_distribution<float>(0, h)(rng_)};
    }

    World& world_;
    InputSystem& input_;
    std::mt19937_64 rng_;
    std::vector<int> fingers_;
};

// The first problem with where the player or Vettra is, or empty.
std::string misplaced(World& world) {
    for (const char* path : {"Player", "VettraParent/Vettra"}) {
        const Object* o = world.find(path);
        // Scenes without the player or Vettra, such as a menu, are no fault: a missing object is
        // passed over.
        if (!o) continue;
        const Vec3 p = o->position();
        if (!insideWorld(p))
            return std::string(path) + " at " + std::to_string(p.x) + "," + std::to_string(p.y) + "," +
                   std::to_string(p.z);
    }
    return {};
}

}  // namespace

// Returns 0 when all frames pass, 1 at the first misplaced figure and 2 without an input system.
// The check follows world.frame(), so the frame printed, counted from 0, is the one whose input
// and step led to the bad position.
int runMonkey(World& world, long frames, float dt, std::uint64_t seed) {
    auto* input = world.system<InputSystem>();
    if (!input) {
        std::cerr << "vettra: the monkey needs the input layer\n";
        return 2;
    }
    Monkey monkey(world, *input, seed);
    for (long frame = 0; frame < frames; ++frame) {
        monkey.act();
        world.frame(dt);
        if (const std::string where = misplaced(world); !where.empty()) {
            std::cout << "monkey: seed " << seed << ", frame " << frame << " in scene " << world.sceneName() << ": "
                      << where << " is not a place in the world\n";
            return 1;
        }
    }
    std::cout << "monkey: " << frames << " frames, seed " << seed << ", ended in scene " << world.sceneName();
    if (const Object* player = world.find("Player")) {
        const Vec3 p = player->position();
        std::cout << " with the player at " << p.x << "," << p.y << "," << p.z;
    }
    std::cout << ": the player and Vettra stayed inside the world\n";
    return 0;
}

}  // namespace vt
