# Made by tools/house/make_house.py; change the script, not this file.

# A low cupboard or shed door.
template SmallDoor
  tag smalldoorClosed
  # This object is the hinge: its clips turn it about its own origin.
  component OpenCloseSmallDoors
    Innerdoor .
    doorOpen door_open
    doorClose door_close
  component Animation
    clips house/SmallDoorOpen house/SmallDoorClose
    playAutomatically false
  component AudioSource
    playOnAwake false
    spatialBlend 1
    maxDistance 30
  component BoxCollider
    center 0.73 1.43 0
    size 1.46 2.86 0.08
  # the door's volume: the player passes through a moving door
  component BoxCollider
    isTrigger true
    center 0.73 1.43 0
    size 1.56 2.86 1.4
  # carves only while the door stands open
  component NavMeshObstacle
    center 0.73 1.43 0
    size 1.46 2.86 0.12
    carve false
  object Dorrblad
    pos 0.73 1.43 0
    component MeshRenderer
      size 1.46 2.86 0.06
      color 0.28 0.19 0.13
      texture wood
      textureScale 1 1
  object Handtag
    pos 1.32 1.43 0
    component MeshRenderer
      size 0.08 0.08 0.22
      color 0.45 0.46 0.48
      texture metal
