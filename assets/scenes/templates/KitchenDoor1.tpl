# Made by tools/house/make_house.py; change the script, not this file.

# Wall cupboard door in the kitchen (hinge on its left).
template KitchenDoor1
  tag kitchenDoor1Closed
  # This object is the hinge: its clips turn it about its own origin.
  component OpenCloseKitchenDoor1
    Innerdoor .
    doorLjud door_open
  component Animation
    clips house/KitchenDoor1Open house/KitchenDoor1Close
    playAutomatically false
  component AudioSource
    playOnAwake false
    spatialBlend 1
    maxDistance 30
  component BoxCollider
    center 0.475 0.475 0
    size 0.95 0.95 0.06
  # carves only while the door stands open
  component NavMeshObstacle
    center 0.475 0.475 0
    size 0.95 0.95 0.12
    carve false
  object Dorrblad
    pos 0.475 0.475 0
    component MeshRenderer
      size 0.95 0.95 0.04
      color 0.8 0.78 0.72
      texture wood
      textureScale 1 1
