vt_link(${name} PRIVATE vt_nav vt_physics vt_core)
