# Made by tools/house/make_house.py; change the script, not this file.

# A drawer: its clips slide it out along +z and back.
template Loda2
  tag loda2Closed
  component OpenCloseLoda2
    LodaUt door_open
    LodaIn door_close
  component Animation
    clips house/Loda2Open house/Loda2Close
    playAutomatically false
  component AudioSource
    playOnAwake false
    spatialBlend 1
    maxDistance 30
  component BoxCollider
    size 0.9 0.28 0.05
  component MeshRenderer
    size 0.9 0.28 0.04
    color 0.47 0.33 0.21
    texture wood
    textureScale 1 1
  # The drawer's bottom: what lies on it is carried along when the drawer moves.
  object Loda
    pos 0 -0.11 -0.25
    component BoxCollider
      size 0.82 0.03 0.46
    component MeshRenderer
      size 0.82 0.02 0.46
      color 0.5 0.38 0.27
      texture wood
