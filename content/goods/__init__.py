"""Items, cards, and the presents that hold them."""
