# Noise markers: the empty objects that send Vettra to a noise. A copy is named
# after its template with "(Clone)"; she walks to the current one, and when she
# patrols on without a noise in her ears every object tagged noiseobject goes.
#
# The house brings these in with `include ../templates/noise/NoiseMarkers.tpl`.

# Left where something fell: a vase, a plate, a lamp, an item from the hand.
# It stays until a newer noise replaces it or she gives up listening.
template TempNavObjects
  tag noiseobject

# Left where the player walked into one of her hearing volumes.
template TempNav
  tag noiseobject
