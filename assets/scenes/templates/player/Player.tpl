# The player: a capsule 2.76 tall on layer 8 (the interaction ray looks past
# it), the head that crouching lowers, and the camera that looks, bobs and
# steps. The on-screen controls it reads live in house/player.part.
template Player
  tag Player
  layer 8
  component CharacterController
    height 2.76
    radius 0.5
    stepOffset 0.45
  component FPSControllerNEW
    moveTouchPad JoystickParent/Joystick
    rotateTouchPad none
    cameraPivot ./CameraShakeAnim
    forwardSpeed 5
    backwardSpeed 4
    sidestepSpeed 5
    # With gravity added in full every step, a jump needs more than 9.81 to
    # leave the floor: 8 keeps the double tap from hopping the player about.
    jumpSpeed 8
    inAirMultiplier 0.25
    # The touch look of the camera is the look; the tilt path stays still.
    rotationSpeed 0 0
    footstepScriptHolder "./CameraShakeAnim/Main Camera"
    headBobAnimHolder "./CameraShakeAnim/Main Camera"
    FallsoundHolder ./FallSound
    Player .
    checkGround ./checkGround
  component InputController
    footstepScriptHolder "./CameraShakeAnim/Main Camera"
  component AudioSource
    playOnAwake false
  object CameraShakeAnim
    pos 0 0.786 0
    object "Main Camera"
      component Camera
        fieldOfView 60
        nearClip 0.05
      component AudioListener
      component CameraFollowExample
        player ../..
        playerHead ../../CameraShakeAnim
        playerActive JoystickParent
      component Animation
        clips player/HeadBobAnimation player/HeadBobAnimation2 player/HeadBobAnimation3 player/playerHurt player/PlayerDie player/shootGun
        playAutomatically false
      component Footsteps
        footstepConcrete footstep_wood1 footstep_wood2 footstep_wood3
        footstepGrus footstep_gravel1 footstep_gravel2 footstep_gravel3
        headBob .
      component AudioSource
        playOnAwake false
        volume 0.8
  object checkGround
    pos 0 -1 0
  object FallSound
    component AudioSource
      playOnAwake false
      loop true
      volume 0
    component playerFallingSound
      fallWindSound none

# A fall-start volume: from here on, airborne time counts towards a deadly
# fall. Give the box its size where the volume is used.
template FallStartVolume
  component BoxCollider
    isTrigger true
    size 2 2 2
  component stratFallTimer
    player Player
