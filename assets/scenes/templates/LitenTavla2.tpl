# Made by tools/house/make_house.py; change the script, not this file.

# A painting on a wall; it faces local +z.
template LitenTavla2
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
    size 0.6 0.7 0.06
  component BoxCollider
    isTrigger true
    size 0.7 0.8 0.16
  object Ram
    pos 0 0 0
    component MeshRenderer
      size 0.6 0.7 0.05
      color 0.4 0.3 0.12
      texture wood
  object Bild
    pos 0 0 0.028
    component MeshRenderer
      size 0.5 0.6 0.01
      color 0.2 0.22 0.3
  object RivNer
    pos 0 -0.5 0.7
    component BoxCollider
      isTrigger true
      size 1.1 1.4 1.2
