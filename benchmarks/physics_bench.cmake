vt_link(${name} PRIVATE vt_physics vt_core)
