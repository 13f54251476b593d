= keeper 12

# Played from the scenario sale before the player buys it.
= digest 舞會前夜
@bg ballroom @bgm festival @fx sparkles
@title 特別篇 | 舞會前夜
舞會的前一夜，大廳只點了一盞燈。
索倫/smile/in: 妳來得正好，%NAME%。我在替明天的舞池校準地板。
我: 地板也需要校準嗎？
索倫/wink/note: 每一塊木板都要剛好發出三拍子的聲音。這是首席守時人的堅持。
@cut rose
索倫/shy: ……也是個藉口。我想在別人看見之前，先和妳跳一次。
我把手放進他的掌心。遠處的大鐘，敲響了十二下。
