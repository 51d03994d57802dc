# Made by tools/house/make_house.py; change the script, not this file.

# The child's teddy bear. Copies of it are called Teddy(Clone).
template Teddy
  tag teddy
  # It makes no noise: it only lets the player walk through it and brings it back when it falls
  # out of the house.
  component teddyFalls
    ParentObject .
  component Rigidbody
    mass 0.8
  component BoxCollider
    center 0 0.32 0
    size 0.45 0.75 0.35
  component BoxCollider
    isTrigger true
    center 0 0.32 0
    size 0.55 0.85 0.45
  object Kropp
    pos 0 0.25 0
    component MeshRenderer
      shape sphere
      size 0.42 0.45 0.32
      color 0.45 0.3 0.18
      texture fabric
  object Huvud
    pos 0 0.58 0.02
    component MeshRenderer
      shape sphere
      size 0.3 0.28 0.28
      color 0.45 0.3 0.18
      texture fabric
  object Oron
    pos 0 0.72 0
    component MeshRenderer
      size 0.34 0.1 0.06
      color 0.4 0.26 0.15
      texture fabric
