# Made by tools/house/make_house.py; change the script, not this file.

# Door of the cupboard under the sink.
template KitchenDoor2
  tag kitchenDoor2Closed
  # This object is the hinge: its clips turn it about its own origin.
  component OpenCloseKitchenDoor2
    doorLjud door_open
  component Animation
    clips house/KitchenDoor2Open house/KitchenDoor2Close
    playAutomatically false
  component AudioSource
    playOnAwake false
    spatialBlend 1
    maxDistance 30
  component BoxCollider
    center 0.55 0.475 0
    size 1.1 0.95 0.06
  object Dorrblad
    pos 0.55 0.475 0
    component MeshRenderer
      size 1.1 0.95 0.04
      color 0.8 0.78 0.72
      texture wood
      textureScale 1 1
