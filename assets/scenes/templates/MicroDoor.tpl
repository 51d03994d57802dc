# Made by tools/house/make_house.py; change the script, not this file.

# The microwave's door.
template MicroDoor
  tag microdoor
  # This object is the hinge: its clips turn it about its own origin.
  # Door logic goes on this object: nothing: the door ray plays MicroDoorOpen and shows the sparks
  component Animation
    clips house/MicroDoorOpen
    playAutomatically false
  component AudioSource
    playOnAwake false
    spatialBlend 1
    maxDistance 30
  component BoxCollider
    center 0.25 0.17 0
    size 0.5 0.34 0.05
  object Dorrblad
    pos 0.25 0.17 0
    component MeshRenderer
      size 0.5 0.34 0.03
      color 0.8 0.78 0.72
      textureScale 1 1
