# Made by tools/house/make_house.py; change the script, not this file.

# The loft door: it swings shut by itself and locks again.
template VindDoor
  tag innerdoorClosed
  # This object is the hinge: its clips turn it about its own origin.
  component OpenCloseDoorVind
    Innerdoor .
    doorOpen door_open
    doorClose door_close
    doorLockedLjud door_locked
    doorUnLockedLjud door_open
  component Animation
    clips house/InnerdoorOpen house/InnerdoorClose house/InnerdoorLocked
    playAutomatically false
  component AudioSource
    playOnAwake false
    spatialBlend 1
    maxDistance 30
  component BoxCollider
    center 0.83 1.58 0
    size 1.66 3.16 0.09
  # the door's volume: the player passes through a moving door
  component BoxCollider
    isTrigger true
    center 0.83 1.58 0
    size 1.76 3.16 1.6
  # carves only while the door stands open
  component NavMeshObstacle
    center 0.83 1.58 0
    size 1.66 3.16 0.12
    carve false
  object Dorrblad
    pos 0.83 1.58 0
    component MeshRenderer
      size 1.66 3.16 0.07
      color 0.28 0.19 0.13
      texture wood
      textureScale 1 1
  object Handtag
    pos 1.52 1.45 0
    component MeshRenderer
      size 0.08 0.08 0.23
      color 0.45 0.46 0.48
      texture metal
