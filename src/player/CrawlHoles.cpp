/*
 * Turns the player's passage through trigger volumes into changes on other objects. Enter handlers
 * ignore colliders not tagged "Player", then switch something, and the matching exit handler
 * switches it back. The two crawl volumes share intoHole, which writes flags on EnemyAIVettra by
 * name; one of them also hides the crouch button, the other the eyes object.
 */
#include "platform/core/Object.h"
#include "platform/core/Registry.h"
#include "platform/physics/Collider.h"
#include "player/Outside.h"
#include "player/CrawlAndWindow.h"

namespace vt {

namespace {

bool isPlayer(const Collider& c) { return c.object().compareTag("Player"); }

// In a hole she can neither see him nor catch him, and she forgets she saw him.
void intoHole(const Component& from, const Ref<Object>& vettra, bool in) {
    // The flags travel as text, since outside::set is given the component, the field and the value
    // as strings.
    const char* v = in ? "true" : "false";
    outside::set(from, vettra, "vettra", "EnemyAIVettra", "playerInHole", v);
    outside::set(from, vettra, "vettra", "EnemyAIVettra", "playerHiding", v);
    // Cleared on the way in only: leaving the hole does not put seePlayer back, so it stays false
    // until something else sets it.
    if (in) outside::set(from, vettra, "vettra", "EnemyAIVettra", "seePlayer", "false");
}

}  // namespace

void crawlHoleTrigger::onTriggerEnter(Collider& other) {
    if (!isPlayer(other)) return;
    intoHole(*this, vettra, true);
    crouchButton->setActive(false);
}

void crawlHoleTrigger::onTriggerExit(Collider& other) {
    if (!isPlayer(other)) return;
    intoHole(*this, vettra, false);
    crouchButton->setActive(true);
}

void crawlVentilTrumma::onTriggerEnter(Collider& other) {
    if (!isPlayer(other)) return;
    intoHole(*this, vettra, true);
    vettraEyes->setActive(false);
}

void crawlVentilTrumma::onTriggerExit(Collider& other) {
    if (!isPlayer(other)) return;
    intoHole(*this, vettra, false);
    vettraEyes->setActive(true);
}

void hideCrouchButton::onTriggerEnter(Collider& other) {
    if (isPlayer(other)) crouchButton->setActive(false);
}

void hideCrouchButton::onTriggerExit(Collider& other) {
    if (isPlayer(other)) crouchButton->setActive(true);
}

// The handlers use crouchButton without a null check, so it has to be a required field.
VT_COMPONENT(crawlHoleTrigger) {
    d.field("vettra", &crawlHoleTrigger::vettra).required();
    d.field("vettraEyes", &crawlHoleTrigger::vettraEyes).required();
    d.field("crouchButton", &crawlHoleTrigger::crouchButton).required();
}
VT_COMPONENT(crawlVentilTrumma) {
    d.field("vettra", &crawlVentilTrumma::vettra).required();
    d.field("vettraEyes", &crawlVentilTrumma::vettraEyes).required();
    d.field("crouchButton", &crawlVentilTrumma::crouchButton).required();
}
VT_COMPONENT(hideCrouchButton) { d.field("crouchButton", &hideCrouchButton::crouchButton).required(); }

}  // namespace vt
