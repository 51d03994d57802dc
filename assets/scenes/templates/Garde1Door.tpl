# Made by tools/house/make_house.py; change the script, not this file.

# Door of a walk-in wardrobe.
template Garde1Door
  tag garde1Closed
  # This object is the hinge: its clips turn it about its own origin.
  component OpenCloseGarde1
    Innerdoor .
    doorLjud door_open
    doorLjud2 door_close
  component Animation
    clips house/Garde1Open house/Garde1Close
    playAutomatically false
  component AudioSource
    playOnAwake false
    spatialBlend 1
    maxDistance 30
  component BoxCollider
    center 0.83 1.5 0
    size 1.66 3 0.08
  # carves only while the door stands open
  component NavMeshObstacle
    center 0.83 1.5 0
    size 1.66 3 0.12
    carve false
  object Dorrblad
    pos 0.83 1.5 0
    component MeshRenderer
      size 1.66 3 0.06
      color 0.28 0.19 0.13
      texture wood
      textureScale 1 1
  object Handtag
    pos 1.52 1.45 0
    component MeshRenderer
      size 0.08 0.08 0.22
      color 0.45 0.46 0.48
      texture metal
