// Cost of reading and writing the settings store (vt::Store).
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "platform/core/Log.h"
#include "platform/store/Store.h"

namespace fs = std::filesystem;

namespace {

// A store in a fresh temp dir with 200 keys, removed afterwards.
struct BenchStore {
    fs::path dir;
    std::unique_ptr<vt::Store> store;
    BenchStore() {
        std::string tmpl = (fs::temp_directory_path() / "vt_store_bench_XXXXXX").string();
        if (mkdtemp(tmpl.data())) dir = tmpl;
        store = vt::Store::open(dir);
        // Each pass writes one integer and one string, so i = 117 yields both int.key.117 and
        // string.key.117, the entries that the benchmarks below look up.
        for (int i = 0; i < 200; ++i) {
            store->setInt("int.key." + std::to_string(i), i);
            store->setString("string.key." + std::to_string(i), "value " + std::to_string(i));
        }
    }
    ~BenchStore() {
        // The store is closed before its directory is deleted. The error_code overload reports a
        // failed delete without throwing, which matters inside a destructor.
        store.reset();
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
};

void BM_GetInt(benchmark::State& state) {
    BenchStore b;
    for (auto _ : state) benchmark::DoNotOptimize(b.store->getInt("int.key.117"));
}
BENCHMARK(BM_GetInt);

void BM_GetIntMissing(benchmark::State& state) {
    BenchStore b;
    for (auto _ : state) benchmark::DoNotOptimize(b.store->getInt("no.such.key"));
}
BENCHMARK(BM_GetIntMissing);

void BM_GetString(benchmark::State& state) {
    BenchStore b;
    for (auto _ : state) benchmark::DoNotOptimize(b.store->getString("string.key.117"));
}
BENCHMARK(BM_GetString);

void BM_SetIntUnchanged(benchmark::State& state) {
    BenchStore b;
    // The constructor already stored 117 under this key, so every call passes the value that is
    // there.
    for (auto _ : state) b.store->setInt("int.key.117", 117);
}
BENCHMARK(BM_SetIntUnchanged);

// A real write: one transaction with an fsync each time.
void BM_SetIntChanged(benchmark::State& state) {
    BenchStore b;
    int i = 0;
    // Counting up makes each value differ from the one before it: the first call replaces 117 with
    // 1, and the next writes 2.
    for (auto _ : state) b.store->setInt("int.key.117", ++i);
}
BENCHMARK(BM_SetIntChanged)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
