// Models drawn through the render system: their faces point outwards after the
// mirror into the game's axes, a skinned mesh follows its joints, and Vettra at
// two metres is a lit figure with detail, not a black or flat shape.
#include <cmath>

#include "RenderTestUtil.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/ModelRenderer.h"

namespace vt {
namespace {

using testing::renderScene;

const std::filesystem::path kFixtures = std::filesystem::path(VETTRA_SOURCE_DIR) / "tests/platform/model/fixtures";

Object* camera(World& w, Vec3 at, Vec3 lookAt) {
    Object* o = w.create("Camera");
    o->setPosition(at);
    o->lookAt(lookAt);
    o->add<Camera>();
    return o;
}

ModelRenderer* model(World& w, const std::filesystem::path& assets, const std::string& name, const std::string& node) {
    Object* o = w.create(name);
    auto* r = o->add<ModelRenderer>();
    std::string error;
    r->model.model = ModelLibrary::load(assets, name, error);
    EXPECT_TRUE(r->model) << error;
    r->model.name = name;
    r->node = node;
    r->bindJoints();
    return r;
}

TEST_F(renderScene, ModelsShowTheirOutsideAndFollowTheirJoints) {
    ModelRenderer* arm = model(*world, kFixtures, "skinned", "Arm");
    arm->receiveLight = false;
    Object* cam = camera(*world, {0, 0.5f, -2}, {0, 0.5f, 0});
    for (Vec3 eye : {Vec3(0, 0.5f, -2), Vec3(0, 0.5f, 2), Vec3(2, 0.5f, 0)}) {
        cam->setPosition(eye);
        cam->lookAt({0, 0.5f, 0});
        frame();
        EXPECT_GT(centre().r, 0.9f) << "the red lower half from " << eye.x << "," << eye.z;
        EXPECT_LT(centre().b, 0.1f);
    }
    // Turning the tip joint a quarter round about z lays the blue upper half out sideways at 1 m.
    cam->setPosition({0, 1.05f, -3});
    cam->lookAt({0, 1.05f, 0});
    frame();
    const Vec3 before = at(shotWidth / 2 + 50, shotHeight / 2);
    arm->object().findChild("Root/Tip")->setLocalEulerAngles({0, 0, 90});
    frame();
    const Vec3 side = at(shotWidth / 2 - 50, shotHeight / 2), other = at(shotWidth / 2 + 50, shotHeight / 2);
    EXPECT_GT(std::max(side.b, other.b), 0.9f) << "the upper half lies to one side";
    EXPECT_LT(before.b, 0.1f);
}

TEST_F(renderScene, VettraAtTwoMetresIsALitFigureWithDetail) {
    ModelRenderer* v = model(*world, std::string(VETTRA_SOURCE_DIR) + "/assets", "vettra", "Vettra");
    (void)v;
    camera(*world, {0, 1.6f, 2}, {0, 1.7f, 0});
    Object* lamp = world->create("Lamp");
    lamp->setPosition({0.5f, 2.6f, 1.5f});
    auto* l = lamp->add<Light>();
    l->intensity = 2;
    l->range = 8;
    frame();
    // Over the middle third of the picture: bright enough, and far from flat.
    double sum = 0, sum2 = 0;
    int n = 0, lit = 0;
    for (int y = shotHeight / 6; y < shotHeight * 5 / 6; ++y)
        for (int x = shotWidth / 3; x < shotWidth * 2 / 3; ++x) {
            const Vec3 c = at(x, y);
            const double lum = 0.3 * c.r + 0.59 * c.g + 0.11 * c.b;
            sum += lum;
            sum2 += lum * lum;
            lit += lum > 0.1;
            ++n;
        }
    const double mean = sum / n, deviation = std::sqrt(std::max(0.0, sum2 / n - mean * mean));
    EXPECT_GT(lit, n / 6) << "the figure is black";
    EXPECT_GT(deviation, 0.08) << "the figure is flat: mean " << mean;
}

}  // namespace
}  // namespace vt
