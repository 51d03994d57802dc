# Made by tools/house/make_house.py; change the script, not this file.

# The door of the floor safe.
template SafeDoor
  tag safedoor
  # This object is the hinge: its clips turn it about its own origin.
  # Door logic goes on this object: nothing: the safe key's use plays safeDoorOpen here and retags it Untagged
  component Animation
    clips house/safeDoorOpen
    playAutomatically false
  component AudioSource
    playOnAwake false
    spatialBlend 1
    maxDistance 30
  component BoxCollider
    center 0.39 0.36 0
    size 0.78 0.72 0.12
  object Dorrblad
    pos 0.39 0.36 0
    component MeshRenderer
      size 0.78 0.72 0.1
      color 0.45 0.46 0.48
      texture metal
      textureScale 1 1
  object Ratt
    pos 0.4 0.4 0.08
    rot 90 0 0
    component MeshRenderer
      shape cylinder
      size 0.22 0.05 0.22
      color 0.3 0.3 0.32
      texture metal
