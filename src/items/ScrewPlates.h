#pragma once
// The two plates the screwdriver takes apart: each screw vanishes a moment
// after it is turned out, and once all are out the plate drops off the wall.
#include <array>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace vt {

class ScrewPlate : public Component {
public:
    static constexpr float kScrewGone = 0.8f;   // s from the turn to the screw vanishing
    static constexpr float kPlateFalls = 1.0f;  // s from the last screw to the fall

    bool skruvBorta = false;  // the plate has been released

    void update() override;

    // Screw n (1-based) was turned out: it vanishes shortly.
    void screwOut(int n);

protected:
    virtual int screws() const = 0;
    virtual bool& out(int n) = 0;
    virtual Ref<Object>& screw(int n) = 0;

private:
    Sequence screwBort(int n);
    Sequence plattaFaller();
};

// Behind the bathroom plate upstairs: two screws.
class skruvplatta : public ScrewPlate {
public:
    bool skruv1 = false, skruv2 = false;
    Ref<Object> Screw1, Screw2;

    void Screw1Bort() { screwOut(1); }
    void Screw2Bort() { screwOut(2); }

protected:
    int screws() const override { return 2; }
    bool& out(int n) override { return n == 1 ? skruv1 : skruv2; }
    Ref<Object>& screw(int n) override { return n == 1 ? Screw1 : Screw2; }
};

// The plate behind the garage: four screws.
class skruvplattaOutside : public ScrewPlate {
public:
    bool skruv1 = false, skruv2 = false, skruv3 = false, skruv4 = false;
    Ref<Object> Screw1, Screw2, Screw3, Screw4;

    void Screw1Bort() { screwOut(1); }
    void Screw2Bort() { screwOut(2); }
    void Screw3Bort() { screwOut(3); }
    void Screw4Bort() { screwOut(4); }

protected:
    int screws() const override { return 4; }
    bool& out(int n) override { return *std::array{&skruv1, &skruv2, &skruv3, &skruv4}[n - 1]; }
    Ref<Object>& screw(int n) override { return *std::array{&Screw1, &Screw2, &Screw3, &Screw4}[n - 1]; }
};

}  // namespace vt
