= keeper 12

= chapter 午夜的約定
+ route: a
+ love: 20
+ preview: 每個午夜，歸還一秒。妳決定成為第十三位守時人，走進他漫長的時間。
+ voice: 永遠很長。可是有妳在，我怕它不夠用。
+ ending: watch_1
+ both: card_1201

= ticket 第十三個刻度
@bg hall @bgm night @fx gears
@title 最終話 | 午夜的約定
我在大鐘的十二與一之間，刻下了一道新的刻度。
索倫/serious: 我必須再問一次。妳認識的人會老去，街道會改名，而妳會一直留在這裡。
我: 你當年答應的時候，有人這樣問過你嗎？
索倫/sad: 沒有。所以我才要問妳。
我: 我會難過，也會哭。到時候，你要負責泡茶。
索倫/smile/nod: ……好。泡得剛剛好的那種。
@cut gear top @se gears
他扶著梯子，我把親手磨的小齒輪，推進了大鐘的心臟。

= ticket 最後一個普通的下午
@bg street @bgm daily
身為普通人的最後一個下午，我想做些普通的事。
@cast 巴斯汀 索倫 菲力
巴斯汀/smile: 蜂蜜捲，兩個。以後妳的那一份，我會烤很久很久。
菲力/laugh/startle: 寄給家人的信交給我！這次保證不會遲到一百年！
@cast 索倫
? 索倫/no: 還有兩個小時。最後想去哪裡？
* 哪裡都不去，待在你旁邊。 | 4 4
  索倫/shy/heart: 那是妳接下來每天都能做的事。
  我: 所以才要先練習。
* 去買明年的茶葉。 | 2 3
  索倫/laugh: 這是第一次，我知道該買哪一種。
影子慢慢拉長。我把這個下午，仔仔細細收進了心裡。

= ticket 懷錶之中
@bg rooftop_night @bgm tension @se bell @burst chime
第十三聲鐘響。索倫打開懷錶，我們一起墜了進去。
@bg harbour @tone sepia @scroll 0.2 0 @flash @se wind @beat 1.2
@bg tower_night @fx rain
一百年前的午夜。巨浪懸在頭頂，每一滴水都靜止著。
浪的正下方，站著另一個索倫。他高舉雙手，滿臉都是淚。
索倫/sad: 原來我把自己也關在這裡了。難怪，一直這麼冷。
我走上前，把毛毯披在那個身影的肩上。
我: 辛苦了。換班的人來了。
@filter white @se sparkle
他看了看我，又看了看我身後的索倫，終於放下手，化成了光。

= ticket 一秒的海
@bg rooftop_night @bgm tension @se heartbeat loop
我把手放上第十三個刻度。整片海的重量，一下子壓了過來。
@shake rock @rattle
索倫/serious: %NAME%！別看浪，看著我。跟著妳自己的心跳。
他的手覆上我的手。進一格，停，再放開——就像那支舞。
@se heartbeat stop @bgm off @flash
滴答。
@fx snow @bgm romance fade 1
一秒份的巨浪散上高空，在冬夜裡凝成細雪，輕輕落在每一片屋頂上。
孩子: 媽媽，快看！下雪了，是鹹的！
索倫/surprised: 我怕了一百年的東西……
索倫/laugh: 原來可以這麼美。

= ticket 永遠的第一分鐘
+ still: still_12_4
+ still name: 十二點零一分
+ still text: 只屬於兩個人的一分鐘。他終於不再數秒，只輕輕喚著%NAME%的名字。
@bg rooftop_night @bgm night @fx snow
第六十個午夜，最後一秒也還清了。大鐘的聲音，圓滿得像一輪月亮。
@cut watch @se ticking
懷錶的指針顫了一下，跨過了十二點。
索倫/smile: 債還完了。可是大鐘好像很喜歡第十三聲，決定把它留下來。
@bg still_12_4 @bgm romance @fx sparkles @burst chime @se bell
於是每個午夜，世界都會多出一分鐘。那是我看守的時刻。
索倫: 第十三位守時人，我想申請使用妳的一分鐘。
我: 用途是？
索倫: 我愛妳。……說完了，還剩五十七秒。
索倫: 剩下的時間，請把眼睛閉上。
那一夜，從不出錯的首席守時人，超時了。
@scenery out @bgm off @title 午夜的約定 | 完

= letter 致第十三位守時人
+ love: 40
%NAME%：
從前我數時間，是為了知道還要忍耐多久。現在我數時間，是因為離午夜還有十一個小時，而我已經想見妳了。
懷錶送給妳。它如今走得有一點快，我想是被我傳染的。
永遠很長，請多指教。明天的茶，我們從第一種重新喝起。
