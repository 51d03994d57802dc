# Made by tools/house/make_house.py; change the script, not this file.

# The door of the gun cabinet.
template VapenskapDoor
  tag vapenskopdoor
  # This object is the hinge: its clips turn it about its own origin.
  # Door logic goes on this object: nothing: the weapon key's use plays VapenDoorOpen here and retags it Untagged
  component Animation
    clips house/VapenDoorOpen
    playAutomatically false
  component AudioSource
    playOnAwake false
    spatialBlend 1
    maxDistance 30
  component BoxCollider
    center 0.5 1.1 0
    size 1 2.2 0.07
  object Dorrblad
    pos 0.5 1.1 0
    component MeshRenderer
      size 1 2.2 0.05
      color 0.45 0.46 0.48
      texture metal
      textureScale 1 1
