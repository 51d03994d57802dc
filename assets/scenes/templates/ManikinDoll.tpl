# Made by tools/house/make_house.py; change the script, not this file.

# The tailor's dummy. manikinMove (it turns to look at the player) goes on this object.
template ManikinDoll
  # Its landing volume is the trigger collider that reaches to where the piece hits the floor first.
  component ObjectFallFloorMultiple
    ParentObject .
    spawnObject TempNavObjects
    ObjectLjud wood_clatter
  component Rigidbody
    mass 6
  component BoxCollider
    center 0 1.25 0
    size 0.6 2.5 0.4
  component BoxCollider
    isTrigger true
    center 0 2.3 0
    size 0.36 0.4 0.36
  object Fot
    pos 0 0.04 0
    component MeshRenderer
      shape cylinder
      size 0.5 0.08 0.5
      color 0.28 0.19 0.13
      texture wood
  object Stang
    pos 0 0.55 0
    component MeshRenderer
      shape cylinder
      size 0.06 1 0.06
      color 0.28 0.19 0.13
      texture wood
  object Kropp
    pos 0 1.5 0
    component MeshRenderer
      size 0.6 1 0.35
      color 0.75 0.7 0.6
      texture fabric
  object Hals
    pos 0 2.07 0
    component MeshRenderer
      shape cylinder
      size 0.12 0.16 0.12
      color 0.8 0.74 0.65
  object Huvud
    pos 0 2.3 0
    component MeshRenderer
      shape sphere
      size 0.3 0.36 0.3
      color 0.82 0.76 0.66
