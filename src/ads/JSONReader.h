#pragma once
#include <memory>
#include <string>

#include "platform/core/Component.h"

namespace vt {

class HttpRequest;

// The loader: fetches the remote configuration and the player's country, then
// opens the menu. The back key opens the menu at once.
class JSONReader : public Component {
public:
    static bool OUR_ADS;  // own promotion allowed in the player's country
    // Wall-clock seconds the loader was up before it opened the menu (this run).
    static float secondsOnLoader;
    // However the network behaves, the menu opens after this long.
    static constexpr float kLongestWait = 9.5f;

    std::string json;  // the last document downloaded

    void start() override;
    void update() override;

private:
    Sequence fetchConfiguration();
    Sequence detectCountry();
    void readConfiguration();
    void openMenu();

    std::shared_ptr<HttpRequest> request_;
    double startedAt_ = 0;
    bool menuRequested_ = false;
};

}  // namespace vt
