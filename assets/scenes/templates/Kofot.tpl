# Made by tools/house/make_house.py; change the script, not this file.

# A heavy crowbar. It is not carried in the hand; it lies about and can be shoved.
template Kofot
  tag bomdestroyer
  # Tagged bomdestroyer: the sauna bar (bomDestroyTrigger) comes down when this strikes it.
  component Rigidbody
    mass 4
  component BoxCollider
    size 0.12 0.12 1.1
  component MeshRenderer
    size 0.06 0.06 1
    color 0.45 0.1 0.08
    texture metal
  object Klo
    pos 0 0.06 0.5
    component MeshRenderer
      size 0.06 0.14 0.06
      color 0.45 0.1 0.08
      texture metal
