/*
 * Registers the probe's fields and operations under the names that clip tracks and events use to
 * reach them.
 */
#include "AnimTestSupport.h"
#include "platform/core/Registry.h"

VT_COMPONENT(AnimProbe) {
    d.field("intensity", &AnimProbe::intensity);
    d.field("tint", &AnimProbe::tint);
    d.field("offset", &AnimProbe::offset);
    d.field("count", &AnimProbe::count);
    d.op("step", &AnimProbe::step);
    d.op("land", &AnimProbe::land);
    d.op("explode", &AnimProbe::explode);
}
