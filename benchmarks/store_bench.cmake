vt_link(store_bench PRIVATE vt_store vt_core)
