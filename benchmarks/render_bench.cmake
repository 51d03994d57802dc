vt_link(${name} PRIVATE vt_render)
