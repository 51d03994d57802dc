# Made by tools/house/make_house.py; change the script, not this file.

# A door of the two-door wardrobe in the sewing room.
template GarderobDoorV
  # This object is the hinge: its clips turn it about its own origin.
  component Animation
    clips house/VgarderobDoorOpen house/VgarderobDoorClose
    playAutomatically false
  component AudioSource
    playOnAwake false
    spatialBlend 1
    maxDistance 30
  component BoxCollider
    center -0.61 1.5 0
    size 1.22 3 0.06
  object Dorrblad
    pos -0.61 1.5 0
    component MeshRenderer
      size 1.22 3 0.05
      color 0.28 0.19 0.13
      texture wood
  object Handtag
    pos -1.12 1.5 0.05
    component MeshRenderer
      size 0.05 0.3 0.05
      color 0.45 0.46 0.48
      texture metal
