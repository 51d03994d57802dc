#pragma once
// Advertising values that live for the whole run, shared by every scene.
#include "ads/AdsFromLink.h"
#include "ads/FetchAds.h"
#include "ads/JSONReader.h"
