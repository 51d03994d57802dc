# Made by tools/house/make_house.py; change the script, not this file.

# The fridge door.
template KylDoor
  tag kylClosed
  # This object is the hinge: its clips turn it about its own origin.
  component OpenCloseKyl
    Innerdoor .
    doorLjud door_open
  component Animation
    clips house/KylOpen house/KylClose
    playAutomatically false
  component AudioSource
    playOnAwake false
    spatialBlend 1
    maxDistance 30
  component BoxCollider
    center 0.68 1.25 0
    size 1.36 2.5 0.1
  # carves only while the door stands open
  component NavMeshObstacle
    center 0.68 1.25 0
    size 1.36 2.5 0.12
    carve false
  object Dorrblad
    pos 0.68 1.25 0
    component MeshRenderer
      size 1.36 2.5 0.08
      color 0.8 0.78 0.72
      textureScale 1 1
  object Grepp
    pos 1.22 1.5 0.08
    component MeshRenderer
      size 0.06 0.6 0.06
      color 0.45 0.46 0.48
      texture metal
