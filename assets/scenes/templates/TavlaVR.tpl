# Made by tools/house/make_house.py; change the script, not this file.

# A painting on a wall; it faces local +z.
template TavlaVR
  # Its landing volume is the trigger collider that reaches to where the piece hits the floor first.
  # On the wall it hangs still; rivNerTavla on this object drops it when the player walks into RivNer.
  component objectsFallFloorTavla
    ParentObject .
    spawnObject TempNavObjects
    ObjectLjud frame_fall1 frame_fall2
  component Rigidbody
    mass 2
    isKinematic true
  component BoxCollider
    size 1.3 1 0.06
  component BoxCollider
    isTrigger true
    size 1.4 1.1 0.16
  object Ram
    pos 0 0 0
    component MeshRenderer
      size 1.3 1 0.05
      color 0.4 0.3 0.12
      texture wood
  object Bild
    pos 0 0 0.028
    component MeshRenderer
      size 1.2 0.9 0.01
      color 0.25 0.3 0.22
  object RivNer
    pos 0 -0.5 0.7
    component BoxCollider
      isTrigger true
      size 1.8 1.4 1.2
