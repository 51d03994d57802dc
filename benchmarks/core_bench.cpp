// Per-frame cost of the core: many objects with one trivially busy component,
// and the time to load a large scene file.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "platform/core/Registry.h"
#include "platform/core/SceneFile.h"
#include "platform/core/World.h"

using namespace vt;

namespace {

// The update is a single multiply and add, so the measured time is almost wholly what the world
// spends on reaching each component.
struct Spinner : Component {
    float angle = 0;
    float speed = 1;
    void update() override { angle += speed * deltaTime(); }
};
// The template text in the scene benchmark refers to this type and its field by these names, so
// renaming either means changing that text too.
VT_COMPONENT(Spinner) { d.field("speed", &Spinner::speed); }

void BM_UpdateTenThousandComponents(benchmark::State& state) {
    World world;
    const int n = int(state.range(0));
    for (int i = 0; i < n; ++i) world.create("Spinner " + std::to_string(i))->add<Spinner>();
    // One frame runs before the timed loop, which keeps work done only on a first frame out of the
    // figure.
    world.frame(1.0f / 60);
    for (auto _ : state) world.frame(1.0f / 60);
    state.SetItemsProcessed(state.iterations() * n);  // items/s: component updates per second
}
BENCHMARK(BM_UpdateTenThousandComponents)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_LoadTwoThousandObjectScene(benchmark::State& state) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / "vt_core_bench";
    fs::create_directories(dir / "scenes" / "templates");
    {
        // The inner block closes both streams at its end, so the files are fully written before
        // the first load reads them.
        std::ofstream tpl(dir / "scenes" / "templates" / "Crate.tpl");
        tpl << "template Crate\n  tag crate\n  component Spinner\n    speed 2\n  object Lid\n    pos 0 1 0\n";
        std::ofstream scene(dir / "scenes" / "Big.scene");
        for (int room = 0; room < 100; ++room) {
            scene << "object \"Room " << room << "\"\n  pos " << room * 6 << " 0 0\n";
            for (int i = 0; i < 9; ++i)
                scene << "  use Crate as \"Crate " << i << "\"\n    pos " << i << " 0 1\n";
        }
    }
    for (auto _ : state) {
        // Each iteration loads into a new world. It is built before the clock is read and
        // destroyed after the time is reported, so neither cost is counted.
        World world(dir);
        const auto t0 = std::chrono::steady_clock::now();
        world.loadSceneNow("Big");  // 100 rooms x (1 + 9 crates x 2) = 1,900 objects, + parsing
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
        benchmark::DoNotOptimize(world.objects().size());
    }
    fs::remove_all(dir);
}
// UseManualTime makes the library use the value given to SetIterationTime; without it, building
// and destroying the world would count as well.
BENCHMARK(BM_LoadTwoThousandObjectScene)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);

}  // namespace

BENCHMARK_MAIN();
